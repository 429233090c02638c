# What an installation of the program holds, relative to its prefix; sourced
# by the installation and Debian package checks.
# shellcheck disable=SC2034
app_id=org.example.kirvalo
installed_files=(
    bin/kirvalo
    share/applications/$app_id.desktop
    share/doc/kirvalo/changelog.gz
    share/doc/kirvalo/copyright
    share/icons/hicolor/128x128/apps/kirvalo.png
    share/icons/hicolor/256x256/apps/kirvalo.png
    share/icons/hicolor/32x32/apps/kirvalo.png
    share/icons/hicolor/48x48/apps/kirvalo.png
    share/icons/hicolor/64x64/apps/kirvalo.png
    share/icons/hicolor/scalable/apps/kirvalo.svg
    share/man/fr/man1/kirvalo.1.gz
    share/man/man1/kirvalo.1.gz
    share/metainfo/$app_id.metainfo.xml
)
