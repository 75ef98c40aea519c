# The catalogue is a link to vrai.txt beside it (git keeps no link of a case), through a target
# of 4,090 bytes ("./" repeated): the system follows it, but joined to the link's folder,
# "donnee/", it is longer than a path may be.
set -eu
ln -s "$(printf './%.0s' $(seq 2041))vrai.txt" donnee/articles.txt
