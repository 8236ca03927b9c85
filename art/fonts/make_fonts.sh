#!/usr/bin/env bash
# Puts the game's fonts into OUTDIR: the cartoon font as "BD_Cartoon_Shout.ttf", and
# fallback fonts for CJK, Cyrillic, Arabic and Devanagari cut down (hb-subset) to the
# glyphs of the game's texts; each with its licence beside it. Copies the localisation
# table and the hosts' own words (HostTexts.txt) too.   make_fonts.sh OUTDIR TEXTDIR
set -euo pipefail
out=${1:?usage: make_fonts.sh OUTDIR TEXTDIR}
text_dir=${2:?}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for table in MultiLanguage.plist HostTexts.txt; do
  cp "$text_dir/$table" "$out/$table.tmp"
  mv "$out/$table.tmp" "$out/$table"
done

# Every character the labels can show, plus ASCII for mixed texts.
sed -n 's:.*<string>\(.*\)</string>.*:\1:p' "$text_dir/MultiLanguage.plist" > "$work/texts.txt"
printf '%s\n' " !\"#\$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]_abcdefghijklmnopqrstuvwxyz" >> "$work/texts.txt"

licence() {  # licence NAME DEBIAN-PACKAGE
  cp "/usr/share/doc/$2/copyright" "$out/$1.LICENSE.txt"
}

subset() {  # subset SOURCE NAME PACKAGE
  hb-subset --face-index=0 --layout-features='*' --text-file="$work/texts.txt" \
    --output-file="$out/$2.tmp" "$1"
  mv "$out/$2.tmp" "$out/$2"
  licence "${2%.ttf}" "$3"
}

cp /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf "$out/BD_Cartoon_Shout.ttf.tmp"
mv "$out/BD_Cartoon_Shout.ttf.tmp" "$out/BD_Cartoon_Shout.ttf"
licence BD_Cartoon_Shout fonts-comic-neue
subset /usr/share/fonts/truetype/wqy/wqy-microhei.ttc Fallback_CJK.ttf fonts-wqy-microhei
# Cyrillic in a rounded, friendly face near the cartoon font's, not a heavy text face.
subset /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf Fallback_Cyrillic.ttf fonts-comfortaa
subset /usr/share/fonts/truetype/noto/NotoSansArabicUI-Bold.ttf Fallback_Arabic.ttf fonts-noto-ui-core
subset /usr/share/fonts/truetype/noto/NotoSansDevanagariUI-Bold.ttf Fallback_Devanagari.ttf fonts-noto-ui-core
echo "fonts: $(ls "$out"/*.ttf | wc -l) fonts"
