#!/bin/bash
# as-user.sh PROGRAM [ARG...]: runs PROGRAM from an ordinary user account, so
# that what such an account may not do (write into a read-only folder) is
# refused as it is on a pupil's computer.
#
# Run by root (as CI runs), it makes a throwaway account for the run: a uid
# and gid that no account of the system uses, no supplementary groups and no
# capabilities (setpriv), in a scratch folder that this uid owns, with HOME
# and TMPDIR there and a copy of PROGRAM (the build tree need not be open to
# other users). Run by anyone else, it runs PROGRAM as that user.
# Exits with PROGRAM's status, or 77 (a skip) with the reason printed where
# no other account can be taken.
set -u
program=$1
shift
if [ "$(id -u)" != 0 ]; then
    exec "$program" "$@"
fi

uid=${AREA_TEST_UID:-47213}
while getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null; do
    uid=$((uid + 1))
done
scratch=$(mktemp -d /tmp/as-user.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
cp "$program" "$scratch/"
chown -R "$uid:$uid" "$scratch"
as_user=(setpriv --reuid="$uid" --regid="$uid" --clear-groups --inh-caps=-all --bounding-set=-all)
if ! "${as_user[@]}" test -w "$scratch" 2>"$scratch/why"; then
    echo "as-user.sh: skipped: cannot take the uid $uid here: $(cat "$scratch/why")"
    exit 77
fi
if "${as_user[@]}" test -w /etc/passwd; then
    echo "as-user.sh: skipped: the uid $uid still writes anywhere here"
    exit 77
fi
echo "as-user.sh: running $(basename "$program") as uid $uid, gid $uid, no groups, in $scratch"
cd "$scratch"
"${as_user[@]}" env HOME="$scratch" TMPDIR="$scratch" XDG_RUNTIME_DIR= "$scratch/$(basename "$program")" "$@"
