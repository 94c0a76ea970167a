#!/usr/bin/env python3
"""Prints the picture fixtures that codec.k holds as binaries, as hexadecimal.

Pillow (python3-pil) writes the GIF, BMP, TGA and JPEG; the PSD (raw RGB planes) and the
bare PNG headers (IHDR with zlib's CRC-32) are built byte by byte. Run it with the
system python3 and paste a changed line into codec.k.
"""
import io
import struct
import zlib

from PIL import Image


def hex_of(data):
    return data.hex().upper()


def saved(image, format_name, **options):
    buffer = io.BytesIO()
    image.save(buffer, format_name, **options)
    return buffer.getvalue()


def png_header(width, height):
    chunk = b"IHDR" + struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + chunk + struct.pack(">I", zlib.crc32(chunk))


pair = Image.new("RGB", (2, 1))
pair.putpixel((0, 0), (255, 0, 0))
pair.putpixel((1, 0), (0, 0, 255))
for format_name in ("GIF", "BMP", "TGA"):
    print(format_name.lower(), hex_of(saved(pair, format_name)))
print("jpeg", hex_of(saved(Image.new("RGB", (8, 8), (200, 100, 50)), "JPEG", quality=95)))
psd = b"8BPS" + struct.pack(">H6xHIIHH", 1, 3, 1, 2, 8, 3) + struct.pack(">IIIH", 0, 0, 0, 0)
print("psd", hex_of(psd + bytes([255, 0, 0, 0, 0, 255])))
for width, height in ((3, 2), (0, 5), (65536, 65536)):
    print(f"png header {width}x{height}", hex_of(png_header(width, height)))
