// Writes the carried firmware image (the resource "BLOW") to a file: the
// build runs it so the image is made from this repository, not downloaded.

#include "tools/FirmwareImage.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: z51_make_blow OUTPUT\n";
        return 2;
    }
    const auto bytes = z51::tools::MakeCarriedImage();
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out.good() ? 0 : 1;
}
