"""make.py FOLDER: writes the sample's art and sound into FOLDER/files and FOLDER/assets."""
import sys
from pathlib import Path

import figures
import interface
import scenery
import sounds

files, assets = Path(sys.argv[1], "files"), Path(sys.argv[1], "assets")
for folder in (files, assets):
    folder.mkdir(parents=True, exist_ok=True)
figures.write(files)
interface.write(files)
scenery.write(files, assets)
sounds.write(files)
