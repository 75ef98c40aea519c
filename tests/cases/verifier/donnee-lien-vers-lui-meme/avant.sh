# donnee is a link to itself (git keeps no link of a case): the folder is there, but cannot be
# reached.
set -eu
ln -s donnee donnee
