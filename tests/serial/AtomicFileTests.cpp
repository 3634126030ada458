/*
 * Exercises whole-file writes and reads on a real file system, within scratch folders. Writes are
 * judged by the target's contents and mode and by folder listings, which would reveal a leftover
 * temporary file. Reads return a result whose value carries the bytes along with flags for a
 * missing or an oversized file, and the tests inspect those flags even after a failure.
 */
#include "tests/serial/SerialTestSupport.h"

#include "engine/serial/AtomicFile.h"

#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

using engine::AtomicFile;
using serial_tests::ScratchFolder;

namespace {

TEST(AtomicFile, WriteReplacesTheFileKeepsItsModeAndLeavesNoTemporary) {
    ScratchFolder scratch;
    // The longer old text matters: overwriting it in place without truncating would leave its tail
    // after the new contents.
    scratch.Write("save.dat", "old contents that are longer than the new ones");
    ::chmod((scratch.Path() / "save.dat").c_str(), 0640);

    auto written = AtomicFile::Write(scratch.Path() / "save.dat", std::string_view("new"));
    ASSERT_TRUE(written) << written.Error();
    EXPECT_EQ(scratch.Read("save.dat"), "new");
    EXPECT_EQ(scratch.Listing(), (std::vector<std::string>{"save.dat"}));
    struct stat info {};
    ::stat((scratch.Path() / "save.dat").c_str(), &info);
    // The mask drops the file-type bits, leaving the permissions to compare with the 0640 set
    // before the write.
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // Zero and 255 show that the data is handled as raw bytes and is not cut at a null.
    const std::vector<uint8_t> bytes{0, 1, 2, 255};
    ASSERT_TRUE(AtomicFile::Write(scratch.Path() / "fresh.bin", bytes));
    auto read = AtomicFile::ReadAll(scratch.Path() / "fresh.bin");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().bytes, bytes);
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    struct FailCase {
        const char* name;
        std::string target; // relative to the scratch folder
        std::string reasonPart;
        bool needsPermissions; // meaningless for a user who may write anywhere
    };
    // The first two cases fail before a temporary file exists. The last fails only at the
    // replacing step, so it also proves that the temporary file is removed afterwards.
    const FailCase cases[] = {
        {"missing folder", "absent/save.dat", "cannot create a temporary file in", false},
        {"read-only folder", "locked/save.dat", "cannot create a temporary file in", true},
        {"target is a folder", "folder", "replacing the old file failed", false},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The superuser can write into a folder of mode 0555, so the expected failure would not
        // happen.
        if (c.needsPermissions && ::geteuid() == 0) {
            std::cout << "skipping '" << c.name << "': permissions do not bind the superuser\n";
            continue;
        }
        ScratchFolder scratch;
        // The files must be written before the folder is locked. Mode 0555 still allows listing
        // and reading, which the checks below rely on.
        scratch.Write("locked/save.dat", "old");
        scratch.Write("folder/inside.txt", "kept");
        ::chmod((scratch.Path() / "locked").c_str(), 0555);
        auto before = scratch.Listing();

        auto written = AtomicFile::Write(scratch.Path() / c.target, std::string_view("new"));
        EXPECT_FALSE(written);
        EXPECT_NE(written.Error().find(c.reasonPart), std::string::npos) << written.Error();
        EXPECT_NE(written.Error().find(c.target), std::string::npos) << written.Error();
        EXPECT_EQ(scratch.Listing(), before);
        // The scratch listing is compared with its earlier state, and the subfolders are checked
        // by name, since a temporary file could be left beside the target.
        EXPECT_EQ(scratch.Listing("locked"), (std::vector<std::string>{"save.dat"}));
        EXPECT_EQ(scratch.Read("locked/save.dat"), "old");
        EXPECT_EQ(scratch.Listing("folder"), (std::vector<std::string>{"inside.txt"}));
    }
}

TEST(AtomicFile, ReadAllTellsAMissingFileFromAnUnreadableOne) {
    ScratchFolder scratch;
    auto missing = AtomicFile::ReadAll(scratch.Path() / "nothing.dat");
    EXPECT_FALSE(missing);
    // The value is read although the call failed: a failed read still carries its flags.
    EXPECT_TRUE(missing.Value().isMissing);
    EXPECT_NE(missing.Error().find("nothing.dat"), std::string::npos);
    // The path exists but is not a file, so it must fail without being reported as missing.
    auto folder = AtomicFile::ReadAll(scratch.Path());
    EXPECT_FALSE(folder);
    EXPECT_FALSE(folder.Value().isMissing);
    EXPECT_NE(folder.Error().find("is a folder"), std::string::npos);
}

TEST(AtomicFile, ABoundedReadTakesAFileUpToItsLimitAndRefusesOneByteMore) {
    ScratchFolder scratch;
    const size_t limit = 200000; // more than one read's buffer
    struct Case {
        const char* name;
        std::filesystem::path path;
        bool ok;
    };
    // Creates a file of exactly the given size and returns its path, so the table below can build
    // its own inputs.
    const auto file = [&](const char* name, size_t bytes) {
        scratch.Write(name, std::string(bytes, 'x'));
        return scratch.Path() / name;
    };
    // The refused sizes are 200001 and 1000000 bytes. The device reports no useful size, so the
    // limit has to be enforced on the bytes actually read, or the read would never finish.
    const Case cases[] = {
        {"empty", file("empty", 0), true},
        {"at the limit", file("at", limit), true},
        {"one byte over", file("over", limit + 1), false},
        {"far over", file("far", 5 * limit), false},
        // Claims no size and never ends.
        {"endless device", "/dev/zero", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = AtomicFile::ReadAll(c.path, limit);
        EXPECT_EQ(bool(read), c.ok) << read.Error();
        EXPECT_EQ(read.Value().isTooLarge, !c.ok);
        // Holds for refused reads too: whatever they return never exceeds the limit.
        EXPECT_LE(read.Value().bytes.size(), limit);
        if (!c.ok) {
            EXPECT_NE(read.Error().find("larger than 200000 bytes"), std::string::npos) << read.Error();
        }
    }
}

} // namespace
