# A second repair of what the first one left writes nothing and is refused nothing.
set -eu
. "$CAS/../seconde_correction.sh"
secondeCorrection '1 article' '1 client'
