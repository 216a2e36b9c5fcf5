// Opening a file by its path and reading it whole: an entry of a package of 10,000 entries
// against the same bytes as a plain file, both through the engine's file roots.
#include <benchmark/benchmark.h>

#include "engine/io/PackageIO.h"
#include "engine/io/tarv_file.h"
#include "sim/Folders.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const int ENTRIES = 10000;
const int READ_PATHS = 100;  // the paths both sides cycle through
const size_t BODY_BYTES = 256;

std::string entryPath(int i) { return "data/level-" + std::to_string(i) + ".bin"; }

// A 31-multiplier hash over the path's chars, each sign-extended first so bytes above 127 count as
// negative. The sum wraps in unsigned arithmetic and is returned as signed 32 bits; for "ab" it is
// 97 * 31 + 98 = 3105.
int32_t pathHash(const std::string& path) {
    uint32_t hash = 0;
    for (char c : path) hash = hash * 31 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    return static_cast<int32_t>(hash);
}

void put(std::vector<uint8_t>& out, uint64_t value, int width) {
    // Writes little-endian, low byte first, so put(out, 0x0102, 2) appends 0x02 then 0x01.
    for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* file = std::fopen(path.c_str(), "wb");
    // A failed open or a short write aborts the whole benchmark run.
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
}

// Temporary Documents and bundle folders holding the package, and the plain files the package
// entries' bytes are also written to (under another folder, so they shadow no entry).
class Sandbox {
public:
    Sandbox() {
        char pattern[] = "/tmp/korvanta-bench-XXXXXX";
        // mkdtemp writes the generated name over the Xs in pattern, so pattern then holds the real
        // path.
        if (mkdtemp(pattern) == nullptr) std::abort();
        m_root = pattern;
        std::filesystem::create_directories(m_root + "/Documents");
        std::filesystem::create_directories(m_root + "/App.app");
        sim::setDocumentsFolder(m_root + "/Documents");
        sim::setBundleFolder(m_root + "/App.app");
        velmar::tarv_file_init();

        std::vector<uint8_t> package;
        // Layout: a 4-byte zero, the 4-byte entry count, a table with a 4-byte path hash and an
        // 8-byte offset per entry, then each body as an 8-byte length and 256 bytes. Offsets count
        // from the first body: entry 2 starts at 2 * (8 + 256) = 528, after the 8 + 10000 * 12 =
        // 120008 header bytes.
        put(package, 0, 4);
        put(package, ENTRIES, 4);
        for (int i = 0; i < ENTRIES; ++i) {
            put(package, static_cast<uint32_t>(pathHash(entryPath(i))), 4);
            put(package, static_cast<uint64_t>(i) * (8 + BODY_BYTES), 8);
        }
        for (int i = 0; i < ENTRIES; ++i) {
            put(package, BODY_BYTES, 8);
            // Byte b of entry i is (i + b) truncated to 8 bits, so each entry's bytes are shifted
            // by one from its neighbour's.
            for (size_t b = 0; b < BODY_BYTES; ++b) package.push_back(static_cast<uint8_t>(i + b));
        }
        writeFile(m_root + "/Documents/game.pak", package);
        for (int i = 0; i < READ_PATHS; ++i) {
            std::vector<uint8_t> body;
            // Each plain file holds the same bytes as the package entry at plainIndex(i).
            for (size_t b = 0; b < BODY_BYTES; ++b) body.push_back(static_cast<uint8_t>(plainIndex(i) + b));
            writeFile(m_root + "/Documents/plain/" + entryPath(plainIndex(i)), body);
        }
        if (!velmar::PackageManager::getInstance()->openPackage("game.pak", &m_package)) std::abort();
    }
    ~Sandbox() {
        // The package is closed before the folders are reset and the directory is removed.
        velmar::PackageManager::getInstance()->closePackage(&m_package);
        sim::resetFolders();
        std::filesystem::remove_all(m_root);
    }
    // Entries spread over the whole table.
    static int plainIndex(int i) { return i * (ENTRIES / READ_PATHS) + 7; }

private:
    std::string m_root;
    int m_package = -1;
};

void packageRead(benchmark::State& state) {
    // The sandbox is built and torn down on each call of the benchmark function, outside the timed
    // loop.
    Sandbox sandbox;
    std::vector<std::string> paths;
    for (int i = 0; i < READ_PATHS; ++i) paths.push_back(entryPath(Sandbox::plainIndex(i)));
    uint8_t buffer[BODY_BYTES];
    size_t next = 0;
    for (auto _ : state) {
        velmar::PackageFile* file = velmar::PackageIO::openPackageFile(paths[next].c_str());
        benchmark::DoNotOptimize(velmar::PackageIO::read(file, buffer, BODY_BYTES));
        velmar::PackageIO::close(file);
        // Cycles through the 100 paths, which are entries 7, 107, 207 and so on, so successive
        // reads hit entries 100 apart.
        next = (next + 1) % paths.size();
    }
}

void plainFileRead(benchmark::State& state) {
    Sandbox sandbox;
    std::vector<std::string> paths;
    for (int i = 0; i < READ_PATHS; ++i) paths.push_back("plain/" + entryPath(Sandbox::plainIndex(i)));
    uint8_t buffer[BODY_BYTES];
    size_t next = 0;
    for (auto _ : state) {
        velmar::_tarv_file_t* file = velmar::tarv_file_open(paths[next].c_str(), 0);
        benchmark::DoNotOptimize(velmar::tarv_file_read(file, buffer, BODY_BYTES));
        velmar::tarv_file_close(file);
        next = (next + 1) % paths.size();
    }
}

BENCHMARK(packageRead)->Name("package read/korvanta");
BENCHMARK(plainFileRead)->Name("package read/plainfile");

}  // namespace
