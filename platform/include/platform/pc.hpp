// The emulated PC as the programs see it: one object with the operations of
// the old machine and its BASIC (screen, keyboard and key traps, graphics,
// files with one error trap, printer and screen channels, clock, timer,
// speaker, programs). Program code calls nothing else of the platform.
//
// Every call services the events that are due: key traps whose keys have
// arrived run their handlers, the timer handler runs when its period is up,
// and the screen is presented at least every 40 ms while the program works.
// Handlers run one at a time; no events are serviced inside a handler.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.hpp"
#include "platform/graphics_screen.hpp"
#include "platform/host/installation_lock.hpp"
#include "platform/host/whole_file_writes.hpp"
#include "platform/settings.hpp"
#include "platform/text_screen.hpp"

namespace platform {

// What the error trap answers for a failed operation.
enum class ErrorAction {
  Retry,      // RESUME: the failed operation is done again from its start
  Next,       // RESUME NEXT: the operation returns as failed, the program goes on
  Untrapped,  // ON ERROR GOTO 0: the program stops with "Error N: text"
};
using ErrorTrap = std::function<ErrorAction(int errorCode)>;

class OutputChannel;

// What readFile read: at most the limit from the start of the file, and
// the whole file's size.
struct FileBytes {
  std::vector<std::uint8_t> bytes;
  std::uintmax_t size_bytes = 0;
};

// One file of an all-or-nothing write (writeFiles): its DOS path and bytes.
struct FileWrite {
  std::string dosPath;
  std::span<const std::uint8_t> bytes;
};

// A file moved into a directory under its own name (writeFiles, moveFile).
struct FileMove {
  std::string dosPath;
  std::string toDosDirectory;
};

using host::Existing;
using host::InstallationLock;

class Pc {
 public:
  Pc(Backend& backend, Settings settings);
  ~Pc();
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  // ---- Text screen (graphics modes print into the graphics cells) ----
  void cls();
  void locate(int row, int column);
  void color(int foreground, int background);
  void color(int foreground);                  // keeps the background
  void print(std::string_view item);           // one item, line not ended
  void printLine(std::string_view item = {});  // one item, then the line end
  void tab(int column);
  void nextZone();
  void viewPrint(int top, int bottom);
  void viewPrintOff();
  void cursorLeft();
  int cursorRow() const;
  int cursorColumn() const;
  // SCREEN m: 0 the 80-column text mode, 1 (320 x 200) or 2 (640 x 200)
  // graphics. Changing the mode clears the screen; asking for the mode that
  // is on changes nothing.
  void screenMode(int mode);
  int currentScreenMode() const;

  // ---- Graphics (modes 1 and 2) ----
  void line(Point from, Point to, int color, std::optional<std::uint16_t> pattern = {});
  void lineTo(Point to, int color, std::optional<std::uint16_t> pattern = {});
  void draw(std::string_view penPath, int color);
  Point graphicsPosition() const;

  // ---- Keyboard ----
  // INKEY$: "" when nothing is waiting, one character, or code 0 and the
  // scan code of an extended key. Trapped keys never arrive here. With
  // nothing waiting it presents the screen and waits until a key arrives
  // or a handler has run (a trapped key, the timer's next event): a loop
  // that polls it wakes only when something has happened.
  std::string inkey();
  // KEY(n) ON / OFF for traps 1-25 (1-10 F1-F10, 11-14 the built-in cursor
  // traps Up, Left, Right, Down, 15-25 user keys).
  void keyOn(int trap);
  void keyOff(int trap);
  // KEY n, CHR$(flags) + CHR$(scan) for the user keys 15-25.
  void defineUserKey(int trap, std::uint8_t flags, std::uint8_t scanCode);
  // ON KEY(n) GOSUB: the handler of a trap.
  void onKey(int trap, std::function<void()> handler);
  // PEEK of the BIOS data area: 0040:0017 (keyboard flags) and 0040:0096
  // (keyboard type); every other address reads 0.
  std::uint8_t peek(std::uint16_t segment, std::uint16_t offset);
  // LINE INPUT with a prompt: echoes what is typed (Backspace edits), ends
  // on Enter, returns the text without the Enter. Ctrl-C ends the program.
  std::string lineInput(std::string_view prompt);

  // ---- Time ----
  // A timed pause; keys typed meanwhile are kept, traps are serviced.
  void sleep(std::chrono::milliseconds duration);
  // ON TIMER(n) GOSUB, TIMER ON, TIMER OFF.
  void onTimer(std::chrono::milliseconds period, std::function<void()> handler);
  void timerOn();
  void timerOff();
  // One pass of an idle loop: presents the screen, waits for the next
  // timer event or, with the timer off, for a key (which stays in the
  // keyboard buffer), and services what came.
  void idle();
  std::string date();  // DATE$: "mm-dd-yyyy"
  std::string time();  // TIME$: "hh:mm:ss"
  void beep();
  // FRE(0): bytes of the emulated conventional memory still free.
  long freeMemory();

  // ---- Files: record channels (opened for reading only) ----
  // ON ERROR GOTO: the one error trap for every failing operation below
  // (and for the printer). Without a trap a failure stops the program with
  // "Error N: text".
  void onError(ErrorTrap trap);
  void onErrorOff();
  bool errorTrapSet() const;
  // OPEN for reading as a file of fixed-length records on a channel (1-15).
  // A program file name without a directory ("NUMO.EXE") is found by the
  // program look-up. Returns false when it failed and the trap answered Next.
  bool open(int channel, std::string_view dosPath, int recordLength = 128);
  void close(int channel);
  void closeAll();
  // GET #channel, n: the record's bytes (zeros past the end of the file).
  // The view is valid until the next call for this channel.
  std::span<const std::uint8_t> getRecord(int channel, long recordNumber);
  // FILES: lists a directory on the screen in columns, "<DIR>" after
  // directories, then "N Bytes free". Returns false when it failed and the
  // trap answered Next.
  bool files(std::string_view dosDirectory);

  // ---- Files: whole-file reads and writes ----
  // Every path is a DOS path resolved as `open` resolves it (a missing
  // directory of it is 76). Every failure is a DOS error number handed to
  // the error trap: Retry does the whole operation again, Next makes it
  // return false (or no value), and without a trap the program stops with
  // "Error N: text". The numbers: 53 file not found, 76 path not found, 75
  // path/file access error (no permission, a symbolic link, a directory,
  // FIFO, device or socket where a plain file belongs), 70 permission
  // denied (a read-only file system, the installation locked too long), 58
  // file already exists, 74 rename across disks, 61 disk full, 57 device
  // I/O error, 64 bad file name.
  //
  // A write never changes a file in place: the bytes go to a temporary file
  // in the file's own directory, which is synced to the disk, renamed over
  // the name, and the directory is synced; so a reader, a crash or a power
  // cut finds the old file or the new one. A symbolic link is never written
  // through, a replaced file keeps its permissions, and on any failure the
  // temporary is removed and the old file is as it was.
  //
  // Fault tests make these steps fail through the back end's writeFaults()
  // (HeadlessBackend::failWrite).

  // The file's first `limit_bytes` bytes (what a format's records take) and
  // its whole size. What is not a plain file is refused at once (75),
  // without blocking on a FIFO or a device.
  std::optional<FileBytes> readFile(std::string_view dosPath, std::size_t limit_bytes);
  // Writes a file whole; with Existing::Refuse an existing name is 58.
  bool writeFile(std::string_view dosPath, std::span<const std::uint8_t> bytes,
                 Existing existing = Existing::Replace);
  // Writes several files and moves others into directories, all or nothing:
  // every temporary is written and synced first, then the files are moved
  // and renamed into place. A failure changes nothing (renames already done
  // are undone).
  bool writeFiles(std::span<const FileWrite> writes, std::span<const FileMove> moves = {});
  // NAME old AS new: 53 when the file is missing, 58 when the new name is
  // taken, 74 when it lies on another file system.
  bool renameFile(std::string_view fromDosPath, std::string_view toDosPath);
  // KILL: removes a plain file (a directory is 75).
  bool removeFile(std::string_view dosPath);
  // MKDIR: 75 when the name is taken, 76 when its parent is missing.
  bool makeDirectory(std::string_view dosPath);
  // RMDIR: removes an empty directory (a file there is 75, and so is a
  // directory that is not empty).
  bool removeDirectory(std::string_view dosPath);
  // Copies a file to a new path, or into a directory under its own name
  // (storing the configuration on another drive); a file there is replaced.
  bool copyFile(std::string_view fromDosPath, std::string_view toDosPath);
  // Moves a file into a directory under its own name (the archive); 58 when
  // the directory holds that name already.
  bool moveFile(std::string_view fromDosPath, std::string_view toDosDirectory);
  // The plain files that a DOS pattern ("C:\FOOD\*.FOD") matches, as 8.3
  // names in capitals in the order of their names; hidden host files and
  // names that are not 8.3 names are left out. None matching is an empty
  // list; a missing directory is 76.
  std::optional<std::vector<std::string>> listFiles(std::string_view dosPattern);
  // Whether a plain file or a directory of that path exists; never an error.
  bool fileExists(std::string_view dosPath);
  bool directoryExists(std::string_view dosPath);

  // ---- The data that comes with NUMOLOG ----
  // Files shipped beside the programs (share/numolog beside the directory of
  // the executables: the starter food files, the activity table), read
  // only, for a new installation. `name` is relative to that directory, "/"
  // between its parts ("foods/FOOD01.FDT"); a name that is absolute or
  // holds a ".." step is 64. Failures go to the error trap as for readFile.
  std::optional<FileBytes> readShippedFile(std::string_view name, std::size_t limit_bytes);
  // The plain files of a shipped directory ("foods"), their names as they
  // are, sorted; none when NUMOLOG was installed without it.
  std::vector<std::string> shippedFiles(std::string_view directory);

  // The installation lock for a read-modify-write, shared with the other
  // section programs and nm2-data (platform/host/installation_lock.hpp):
  // held until the object goes. While another program holds it, the Pc
  // waits (up to 10 s) servicing keys and traps as any wait does; Ctrl-C
  // ends the program. Still held after that: error 70.
  std::optional<InstallationLock> lockInstallation();

  // ---- Character devices ----
  // OPEN "SCRN:" or "LPT1:" FOR OUTPUT. Failures go to the error trap
  // (25 Device fault when the printer cannot be opened).
  OutputChannel openOutput(std::string_view device);

  // ---- Programs ----
  // RUN "NAME": replaces this program by the program NAME.EXE (current
  // directory first, then the installed programs) by unwinding with
  // ProgramStart. Returns only when the file is missing and the error trap
  // answered Next.
  void run(std::string_view programName);
  // END / SYSTEM.
  [[noreturn]] void end(int exitCode = 0);
  // The system's handling of an untrapped error: prints "Error N: text" and
  // ends the program with exit code 1.
  [[noreturn]] void stopWithError(int errorCode);
  // The host executable a program file name ("NM2-ANL.EXE", "NUMO") names.
  std::optional<std::filesystem::path> findProgram(std::string_view programFile) const;

  // ---- Inspection (tests, back ends) ----
  const TextScreen& textScreen() const;
  const GraphicsScreen& graphicsScreen() const;
  // Tells `observer` of every change of the text screen from now on, in
  // every screen mode, until it is removed: a test can see what was written
  // and cleared again before the program waited. Remove an observer before
  // it is destroyed.
  void addTextObserver(TextScreenObserver& observer);
  void removeTextObserver(TextScreenObserver& observer);
  const Settings& settings() const;
  Backend& backend();
  void present();

 private:
  friend class OutputChannel;
  struct State;
  std::unique_ptr<State> state_;
};

// An output channel on "SCRN:" or "LPT1:". Closing ends the print job.
class OutputChannel {
 public:
  OutputChannel(OutputChannel&&) noexcept;
  OutputChannel& operator=(OutputChannel&&) noexcept;
  ~OutputChannel();  // closes a channel that is still open

  bool isPrinter() const;
  void print(std::string_view item);
  void printLine(std::string_view item = {});
  // Continue at column n, or at column n of the next line when the current
  // column is already past n (the printer keeps its own column).
  void tab(int column);
  // Hands the job to the printer; failures go to the error trap (57).
  void close();

 private:
  friend class Pc;
  struct Sink;
  OutputChannel(Pc& pc, std::unique_ptr<Sink> sink);
  Pc* pc_ = nullptr;
  std::unique_ptr<Sink> sink_;
};

}  // namespace platform
