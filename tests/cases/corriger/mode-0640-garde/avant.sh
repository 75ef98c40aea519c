# A catalogue that only its owner may write and its group read.
chmod 0640 donnee/articles.txt
