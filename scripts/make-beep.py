#!/usr/bin/env python3
"""Writes assets/beep.wav, the sound of a marked answer: a 150 ms sine at
880 Hz, mono, 16-bit, 22050 Hz, with short fades so it does not click."""
import math
import pathlib
import struct
import wave

RATE, FREQ, SECONDS, LEVEL = 22050, 880.0, 0.15, 0.5
ATTACK, RELEASE = 0.005, 0.04

frames = bytearray()
count = int(RATE * SECONDS)
for i in range(count):
    t = i / RATE
    envelope = min(1.0, t / ATTACK, (SECONDS - t) / RELEASE)
    frames += struct.pack("<h", round(32767 * LEVEL * envelope * math.sin(2 * math.pi * FREQ * t)))

out = pathlib.Path(__file__).resolve().parent.parent / "assets" / "beep.wav"
with wave.open(str(out), "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(RATE)
    w.writeframes(bytes(frames))
print(out)
