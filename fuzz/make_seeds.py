#!/usr/bin/env python3
"""Writes the seed corpus of each fuzz target (corpus/<target>/) and the keystone dictionary:
small valid files of each format, built byte by byte. Run it again after changing a format."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# The keystone format mirrors its one description for tests and fuzzers, tests/support/KeystoneFormat.h:
# the key strings in attribute order, the key hash, and the entries after a 16-bit count.
KEYS = ["flurry.apikey", "ph.token", "ph.secret", "adcolony.appid", "adcolony.zoneids",
        "mopub.keywords", "mopub.unitids", "fuse.appid", "fuse.zoneids", "mat.appid",
        "mat.advertiserid", "mat.conversionkey", "url.eula", "url.privacy", "uservoice.url",
        "uservoice.formid", "fuse.staticfullscreen", "fuse.videofullscreen", "fuse.rewardedvideo",
        "fuse.offers", "fuse.iapoffer", "fuse.virtualgoodoffer", "fuse.crosspromotion",
        "fuse.directdeals"]


def key_hash(key):
    """32-bit FNV-1a over the key's bytes taken as signed values, terminating zero included."""
    h = 0x811C9DC5
    for b in key.encode() + b"\0":
        h ^= b if b < 0x80 else (b | 0xFFFFFF00)
        h = (h * 0x01000193) & 0xFFFFFFFF
    return h


def u16(v): return struct.pack("<H", v & 0xFFFF)
def f32(v): return struct.pack("<f", v)
def i32(v): return struct.pack("<i", v)
def i64(v): return struct.pack("<q", v)
def u32(v): return struct.pack("<I", v & 0xFFFFFFFF)


def engine_string(text):
    """Count, then each byte sign-extended to a 16-bit unit."""
    data = text.encode() if isinstance(text, str) else text
    return u16(len(data)) + b"".join(u16(b if b < 0x80 else b | 0xFF00) for b in data)


def engine_units(units):
    return u16(len(units)) + b"".join(u16(u) for u in units)


def keystone(entries):
    return u16(len(entries)) + b"".join(u32(key_hash(k)) + engine_string(v) for k, v in entries)


def reminders(records):
    body = b""
    for days, time, ident, text in records:
        body += i32(days) + i32(time) + i32(ident)
        body += engine_units(text) if isinstance(text, list) else engine_string(text)
    return i32(len(records)) + body


def file_layer(operations, content, check_word_close=False):
    """Byte 0: the number of operations (top bit: close with the check-word test), then one byte
    per operation (low 4 bits the read, high 4 bits its size), then the file's content."""
    return bytes([len(operations) | (0x80 if check_word_close else 0)]) + bytes(operations) + content


def shape(skipped, second, content):
    """Byte 0: the bytes before the first record (low 3 bits) and, in bit 3, whether a second
    record follows; then the file."""
    return bytes([skipped | (0x08 if second else 0)]) + content


def circle(radius, x, y):
    return i32(1) + f32(radius) + f32(x) + f32(y)


def polygon(kind, points):
    return i32(kind) + i32(len(points)) + b"".join(f32(x) + f32(y) for x, y in points)


def path_hash(path):
    """31-polynomial over the path's bytes taken as signed values, wrapping at 32 bits."""
    h = 0
    for b in path.encode():
        h = (h * 31 + (b if b < 0x80 else b - 0x100)) & 0xFFFFFFFF
    return struct.unpack("<i", struct.pack("<I", h))[0]


def package(priority, entries, count=None):
    """Header, the table in the order given, then each body record (size, bytes)."""
    table, bodies, offset = b"", b"", 0
    for path, body in entries:
        table += i32(path_hash(path) if isinstance(path, str) else path) + i64(offset)
        bodies += i64(len(body)) + body
        offset += 8 + len(body)
    return i32(priority) + i32(len(entries) if count is None else count) + table + bodies


def program(operations, content):
    """Byte 0: the number of operations, then one byte per operation, then the content."""
    return bytes([len(operations)]) + bytes(operations) + content


def attribute(kind, name, value=b""):
    return i32(kind) + engine_string(name) + value


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def main():
    full = [(k, "value-of-" + k) for k in KEYS]
    full[0] = ("flurry.apikey", "FLURRYKEY1234")
    full[12] = ("url.eula", "http://example.com/eula")
    full[13] = ("url.privacy", "http://example.com/privacy")
    full[15] = ("uservoice.formid", "42")
    full[4] = ("adcolony.zoneids", "z1,z2,,z3 ,")
    write("keystone", "full", keystone(full))
    write("keystone", "empty", u16(0))
    write("keystone", "replaced", keystone([("fuse.appid", "A"), ("fuse.appid", "B"), ("url.eula", "")]))
    write("keystone", "high_bytes", u16(1) + u32(key_hash("fuse.appid")) + engine_units([0x0141, 0x0042]))
    # An entry past the 2047 characters a value keeps, then one that must still read intact.
    write("keystone", "long_value", keystone([("uservoice.url", "u" * 3000), ("fuse.appid", "app")]))
    write("keystone", "truncated", keystone([("fuse.appid", "app"), ("fuse.videofullscreen", "zone")])[:-3])
    with open(os.path.join(HERE, "keystone.dict"), "w") as out:
        out.write("# The key hashes of the keystone attributes, little-endian.\n")
        for k in KEYS:
            out.write('%s="%s"\n' % (k.replace(".", "_"), "".join("\\x%02X" % b for b in u32(key_hash(k)))))

    write("reminders", "none", i32(0))
    write("reminders", "negative_count", i32(-5))
    write("reminders", "two", reminders([(1, 1030, 7, "Come back"), (3, 0, 8, "Three days")]))
    write("reminders", "korean", reminders([(0, 2359, 1, [0xB3CC, 0xC544, 0xC624, 0xC138, 0xC694])]))
    write("reminders", "surrogates", reminders([(2, 905, -1, [0xD83D, 0xDE00, 0xD800, 0x0041])]))
    write("reminders", "long_text", reminders([(1, 800, 2, "x" * 300), (1, 1200, 3, "after")]))
    write("reminders", "invalid_time", reminders([(1, 2460, 4, "bad"), (1, -130, 5, "negative")]))
    write("reminders", "short", reminders([(1, 1030, 7, "Come back"), (2, 1100, 9, "cut")])[:-4])

    write("server_time", "date", b"HTTP/1.1 200 OK\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\nServer: x\r\n\r\n")
    write("server_time", "lower_case", b"HTTP/2 200\r\ndate:\tWed, 09 Jun 2021 10:18:14 GMT\r\n\r\n")
    write("server_time", "no_date", b"HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n")
    write("server_time", "bad_then_good", b"Date: yesterday\r\nDATE: Sunday, 06-Nov-94 08:49:37 GMT\n")

    typed = bytes([0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0]) * 4
    strings = engine_string("abc") + engine_string("\xe9") + engine_units([0x0141, 0xFFE9, 0]) + engine_string("x" * 40)
    write("file_layer", "typed", file_layer(list(range(8)) + [0x10, 0x14], typed))
    write("file_layer", "strings", file_layer([0x79, 0x2A, 0x3B, 0x0C, 0x49, 0x5A, 0x6B], strings))
    write("file_layer", "check_word", file_layer([0x05, 0x08], i32(5) + b"\xff" * 4, True))
    write("file_layer", "whole", file_layer([0x0F, 0xAF, 0x3E, 0x5D, 0x02, 0x38], typed + strings))
    triangle = polygon(0, [(0, 0), (1, 0), (0, 1)])
    write("shape", "circle", shape(0, False, circle(2.5, 10, 20)))
    write("shape", "triangle", shape(0, False, triangle))
    write("shape", "other_type", shape(0, False, polygon(7, [])))
    write("shape", "after_header", shape(4, True, u32(0xDEADBEEF) + triangle + circle(1, -2, 3)))
    write("shape", "negative_count", shape(0, False, i32(0) + i32(-1) + f32(1) + f32(2)))
    write("shape", "count_too_large", shape(0, True, i32(0) + i32(3) + f32(1) * 5 + circle(1, 1, 1)))
    write("shape", "truncated", shape(0, False, triangle[:-3]))
    write("file_layer", "short", file_layer([0x05, 0x07, 0x00, 0x09], b"\x01\x02\x03"))

    # Byte stream: low 4 bits the read, high 4 bits its variant.
    write("byte_stream", "typed", program(list(range(7)) + [0x10, 0x57, 0x0C], typed))
    write("byte_stream", "strings", program([0x58, 0x29, 0x3A, 0x0B, 0x18, 0x09, 0x7A], strings))
    write("byte_stream", "short", program([0x05, 0x04, 0x00, 0x08], b"\x01\x02\x03"))
    write("byte_stream", "skips", program([0x2C, 0x0B, 0xFD, 0x00], engine_string("abc") + u16(10)))

    # Package: bit 4 chooses one of two open files, the high 3 bits are the variant; the paths
    # looked up are "a", "data/b.bin", "/data/b.bin" and "c".
    body_a = i32(-2) + engine_string("hello") + engine_units([0x0141, 0xFFE9]) + f32(1.5) + i64(-3)
    body_b = bytes(range(40))
    two = package(3, [("data/b.bin", body_b), ("a", body_a)])
    write("package", "two_readers", program([0x00, 0x30, 0x04, 0x14, 0x07, 0x11, 0x28, 0x0B, 0x15, 0x0D, 0x0C, 0x1F], two))
    write("package", "seeks", program([0x20, 0x4A, 0x21, 0x2A, 0xEA, 0x22, 0xAA, 0x69, 0x03], two))
    write("package", "same_hash", program([0x00, 0x01, 0x80, 0x0E], package(0, [("a", b"first"), ("a", b"second")])))
    write("package", "bad_entries", program([0x00, 0x20, 0x60, 0x8E],
                                            package(0, [("a", b"x")])[:8] + i32(path_hash("a")) + i64(-100)))
    write("package", "huge_count", program([0x00, 0x01], package(1, [("a", b"abc")], count=0x7FFFFFFF)))
    write("package", "truncated", program([0x00, 0x0F, 0x60], two[:-7]))

    # Attribute records of each type, one cut short.
    records = (attribute(0, "count", i32(-5)) + attribute(1, "speed", f32(2.5)) + attribute(2, "on", b"\xc8") +
               attribute(3, "title", engine_string("Caf\xe9")) + attribute(3, "blank", u16(0)) +
               attribute(4, "pointer") + attribute(9, "unknown"))
    write("attribute", "each_type", records)
    write("attribute", "cut", attribute(0, "cut", b"\x02\x01"))
    write("attribute", "wide_name", i32(3) + engine_units([0x0141, 0, 0x42]) + engine_units([0xFFFF] * 3))
    write("attribute", "long_text", attribute(3, "long", engine_string("x" * 2100)))


if __name__ == "__main__":
    main()
