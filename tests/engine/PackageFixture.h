// Resource packages for tests: the file layer's temporary roots, package files laid out byte by
// byte, and a clean package registry afterwards (every package and file the test left open is
// closed).
#pragma once
#include "FileLayerFixture.h"
#include "engine/io/PackageIO.h"
#include "engine/io/PackageManager.h"
#include <algorithm>
#include <string>
#include <vector>

class PackageTest : public FileLayerTest {
protected:
    struct Entry {
        std::string path;
        std::vector<uint8_t> body;
    };

    void TearDown() override {
        for (velmar::PackageFile* file : m_files) manager().closeFile(file);
        for (int id : m_packages) {
            while (manager().getPackageWithId(id) != nullptr) {
                int closing = id;
                manager().closePackage(&closing);
            }
        }
        FileLayerTest::TearDown();
    }

    static velmar::PackageManager& manager() { return *velmar::PackageManager::getInstance(); }

    // The path hash as a package builder computes it: 31-polynomial over the signed bytes.
    static int32_t hashOf(const std::string& path) {
        uint32_t hash = 0;
        for (char c : path) hash = hash * 31 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
        return static_cast<int32_t>(hash);
    }

    // A package of the entries: header, the table in the order given, then each body record (its
    // size, then its bytes) in the same order.
    static testsupport::ByteWriter package(int32_t priority, const std::vector<Entry>& entries) {
        testsupport::ByteWriter out;
        out.i32(priority).i32(static_cast<int32_t>(entries.size()));
        int64_t offset = 0;
        for (const Entry& entry : entries) {
            out.i32(hashOf(entry.path)).i64(offset);
            offset += 8 + static_cast<int64_t>(entry.body.size());
        }
        for (const Entry& entry : entries) out.i64(static_cast<int64_t>(entry.body.size())).bytes(entry.body);
        return out;
    }

    static std::vector<uint8_t> text(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

    // File descriptors the process holds now: a package file left open shows here.
    static long openDescriptors() {
        auto entries = std::filesystem::directory_iterator("/proc/self/fd");
        return std::distance(begin(entries), end(entries));
    }

    // Opens the package (expecting success) and closes it after the test.
    int openPackage(const std::string& name) {
        int id = -1;
        EXPECT_TRUE(manager().openPackage(name.c_str(), &id)) << name;
        m_packages.push_back(id);
        return id;
    }
    int writeAndOpen(const std::string& name, int32_t priority, const std::vector<Entry>& entries) {
        package(priority, entries).writeTo(saved(name));
        return openPackage(name);
    }

    // Frees the file after the test unless the test closes it with close().
    velmar::PackageFile* keep(velmar::PackageFile* file) {
        if (file != nullptr) m_files.push_back(file);
        return file;
    }
    void close(velmar::PackageFile* file) {
        m_files.erase(std::remove(m_files.begin(), m_files.end(), file), m_files.end());
        manager().closeFile(file);
    }

    // Everything left in the file, read through the package reader.
    static std::vector<uint8_t> readAll(velmar::PackageFile* file) {
        std::vector<uint8_t> bytes;
        uint8_t byte;
        while (velmar::PackageIO::read(file, &byte, 1) == 1) bytes.push_back(byte);
        return bytes;
    }

private:
    std::vector<velmar::PackageFile*> m_files;
    std::vector<int> m_packages;
};
