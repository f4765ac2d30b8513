#!/bin/sh
# Makes the locales the tests run in (ru_RU, de_DE and en_US, UTF-8) in the
# folder DIR, which the tests find through LOCPATH. The system's own locale
# settings stay as they are. A locale already made is kept.
set -eu
dir=${1:?usage: locales.sh DIR}
mkdir -p "$dir"
for name in ru_RU de_DE en_US; do
    [ -f "$dir/$name.UTF-8/LC_NUMERIC" ] && continue
    scratch="$dir/.$name.UTF-8.tmp"
    rm -rf "$scratch"
    # localedef exits non-zero on mere warnings: what counts is the result.
    localedef --no-archive -i "$name" -f UTF-8 "$scratch" 2>/dev/null || true
    if [ ! -f "$scratch/LC_NUMERIC" ]; then
        echo "locales.sh: could not make $name.UTF-8 (is the Debian package locales installed?)" >&2
        exit 1
    fi
    rm -rf "$dir/$name.UTF-8"
    mv "$scratch" "$dir/$name.UTF-8"
done
