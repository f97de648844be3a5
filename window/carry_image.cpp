// SPDX-License-Identifier: MIT
// Run by the build: decodes pictures and writes them as a C++ source of
// Carried_image definitions, whose pixels the program shows as they are.
//
//     carry_image OUTPUT.cpp NAME PICTURE...
//
// Each picture keeps the format its decoder gives it (indexed pictures stay
// indexed, with their colour table), so that what the program shows is what
// it showed when it decoded them itself.
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The bytes as an initializer list, 24 to a line.
void write_bytes(std::ofstream &out, const uchar *bytes, qsizetype count)
{
    constexpr qsizetype per_line = 24;
    for (qsizetype start = 0; start < count; start += per_line) {
        out << "\n   ";
        for (qsizetype i = start; i < std::min(count, start + per_line); ++i)
            out << ' ' << int(bytes[i]) << ',';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: carry_image OUTPUT.cpp NAME PICTURE...\n");
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Written by carry_image when the program was built.\n"
           "#include \"carried_image.h\"\n\nnamespace {\n";
    std::string images;
    for (int picture = 3; picture < argc; ++picture) {
        const QImage image(QString::fromLocal8Bit(argv[picture]));
        if (image.isNull()) {
            std::fprintf(stderr, "carry_image: cannot read %s\n", argv[picture]);
            return 1;
        }
        const std::string index = std::to_string(picture - 3);
        const std::string colours = image.colorCount() ? "colours_" + index : "{}";
        if (image.colorCount()) {
            out << "\nconstexpr QRgb colours_" << index << "[] = {";
            for (const QRgb colour : image.colorTable())
                out << colour << "u, ";
            out << "};\n";
        }
        out << "\nalignas(4) constexpr uchar pixels_" << index << "[] = {";
        write_bytes(out, image.constBits(), image.sizeInBytes());
        out << "\n};\n";
        images += "    {" + std::to_string(image.width()) + ", " + std::to_string(image.height()) + ", "
                  + std::to_string(image.bytesPerLine()) + ", QImage::Format(" + std::to_string(image.format())
                  + "), " + colours + ", pixels_" + index + "},\n";
    }
    out << "\nconstexpr Carried_image images[] = {\n" << images << "};\n\n} // namespace\n\n"
        << "const std::span<const Carried_image> " << argv[2] << " = images;\n";
    return out.good() ? 0 : 1;
}
