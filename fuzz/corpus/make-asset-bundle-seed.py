#!/usr/bin/env python3
"""Writes fuzz/corpus/BundleFuzz/assets.ab: a bundle with one entry of every
asset kind the decoder knows (template, PNG and described textures, atlas,
material, WAV, OGG and MP3 clips, animation, text, scene), so that the bundle
target starts inside every decoder.  Entries are stored, not deflated, and the
archive carries fixed dates, so the file is the same on every run.

It also writes the same files as seeds of the decoder target
(fuzz/corpus/AssetDecodeFuzz/), each behind the byte that picks its kind.

Usage: fuzz/corpus/make-asset-bundle-seed.py
"""
import pathlib
import struct
import zipfile

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE / "BundleFuzz" / "assets.ab"
DECODER_SEEDS = HERE / "AssetDecodeFuzz"
# The decoder target's first byte, as its table has it.
DECODER_KINDS = [(".prefab", "template"), (".png", "texture"), (".png", "sprite"), (".texture", "texture"),
                 (".atlas", "atlas"), (".mat", "material"), (".anim", "animation"), (".wav", "audio"),
                 (".ogg", "audio"), (".txt", "text")]
FIXTURES = HERE.parent.parent / "tests" / "fixtures" / "Platform" / "Resources"


def png_header(width, height):
    body = b"IHDR" + struct.pack(">II", width, height) + b"\x08\x06\x00\x00\x00"
    return b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + body + struct.pack(">I", 0)


def wav(channels, frequency, bits, data_bytes):
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", 1, channels, frequency, frequency * block, block, bits)
    return (b"RIFF" + struct.pack("<I", 36 + data_bytes) + b"WAVEfmt " + struct.pack("<I", 16) + fmt
            + b"data" + struct.pack("<I", data_bytes) + bytes(data_bytes))


def fixture(path):
    return (FIXTURES / path).read_bytes()


ENTRIES = [
    ("Prefabs/Crate.prefab",
     b'{"name": "Crate", "tag": "Prop", "position": [1, 0, 2], "children": [{"name": "Lid", "active": false}]}'),
    ("Textures/hero.png", png_header(256, 128)),
    ("Textures/hero.texture", fixture("Textures/hero.texture")),
    ("UI/Icons.atlas", fixture("UI/Icons.atlas")),
    ("Materials/Hero.mat", fixture("Materials/Hero.mat")),
    ("Animations/Run.anim", fixture("Animations/Run.anim")),
    ("Sounds/Hit.wav", wav(2, 8000, 16, 64)),
    ("Sounds/Theme.ogg", b"OggS\x00\x02"),
    ("Sounds/Click.mp3", b"ID3\x03\x00"),
    ("Text/Greeting.txt", fixture("Text/Greeting.txt")),
    ("Config.ini", b"[Window]\nwidth=1280\nheight=720\n"),
    ("Arena.scene", b'{"objects": [{"name": "ArenaRoot"}]}'),
]


def main():
    OUT.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(OUT, "w", compression=zipfile.ZIP_STORED) as archive:
        for name, content in ENTRIES:
            archive.writestr(zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0)), content)
    print(f"wrote {OUT.relative_to(HERE.parent.parent)} ({OUT.stat().st_size} bytes, {len(ENTRIES)} entries)")

    DECODER_SEEDS.mkdir(parents=True, exist_ok=True)
    written = 0
    for selector, (extension, kind) in enumerate(DECODER_KINDS):
        for name, content in ENTRIES:
            if name.lower().endswith(extension):
                stem = pathlib.PurePosixPath(name).stem
                (DECODER_SEEDS / f"{stem}-{kind}{extension}").write_bytes(bytes([selector]) + content)
                written += 1
    print(f"wrote {written} seeds in {DECODER_SEEDS.relative_to(HERE.parent.parent)}")


if __name__ == "__main__":
    main()
