#!/bin/sh
# The game reads its stage and text files relative to the working folder, so the installed
# command runs it in its own folder, where its data lies.
home="$(dirname "$(readlink -f "$0")")/../lib/zorban"
exec "$home/zorban" --root "$home" "$@"
