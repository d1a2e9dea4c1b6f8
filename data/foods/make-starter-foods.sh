#!/usr/bin/env bash
# Makes the starter food files FOOD01.FDT .. FOOD21.FDT in this directory from
# release 24 of the USDA National Nutrient Database for Standard Reference
# and the foods that selection.csv chooses from it.
#
# Release 24 is packaged for Debian inside the package cronometer (the file
# usda_sr24.jar). The package is downloaded, never installed; only that data
# file is taken out of it, checked against the checksum below, and read by
# 'nm2-data foods import', the same importer a person uses at home.
#
# usage: data/foods/make-starter-foods.sh [path/to/nm2-data]
#        (default: build/bin/nm2-data of this checkout)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tool=${1:-$root/build/bin/nm2-data}
archive_sha256=4944801587983e4fc3f277bdf165e0a171acadda1fe2a38c3b37e6e8e97f20b7
archive_in_package=./usr/share/cronometer/usda_sr24.jar

[ -x "$tool" ] || { echo "no nm2-data at $tool: build first, or name it" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

apt-get download cronometer
dpkg-deb --fsys-tarfile cronometer_*.deb | tar -x "$archive_in_package"
mv "$archive_in_package" usda_sr24.jar
echo "$archive_sha256  usda_sr24.jar" | sha256sum --check --quiet

# A scratch installation whose food directory starts empty (init would put
# the starter files that are already here into it).
"$tool" init installation --food-dir 'FOOD\' >/dev/null
rm -f installation/FOOD/FOOD*.FDT
"$tool" foods import installation usda_sr24.jar --select "$here/selection.csv"

rm -f "$here"/FOOD*.FDT
cp installation/FOOD/FOOD*.FDT "$here/"
echo "starter food files written to $here"
