# The catalogue is a link (git keeps no link of a case) whose target, an absolute path made
# 4,095 bytes long with repeated slashes, the most a link holds, is the link relais to vrai.txt.
# Cut by its last byte it would name relai, a link to another file, autre.txt.
set -eu
ln -s "$PWD/donnee/vrai.txt" donnee/relais
ln -s "$PWD/donnee/autre.txt" donnee/relai
fin=donnee/relais
ln -s "$PWD$(printf '/%.0s' $(seq $((4095 - ${#PWD} - ${#fin}))))$fin" donnee/articles.txt
[ "$(readlink donnee/articles.txt | wc -c)" -eq 4096 ]
