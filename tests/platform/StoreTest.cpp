/*
 * Checks on a real temporary folder that a flush leaves either the old file or the new one,
 * whichever step goes wrong, and that what cannot be read is set aside. `save` drives a Store
 * through a Files object: the plain `disk`, or a FaultyDisk that breaks one step. It turns the
 * exception that plays a kill into an ordinary `false`. The tests then look at the folder itself,
 * and save again on the sound disk to show that nothing left behind is in the way.
 */
#include "platform/Store.h"
#include "platform/Disk.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Killed {};

// Error makes the step return false, so that flush can react; Kill throws Killed, so that flush
// gets no result to react to.
enum class Fault { Error, Kill };

/// The real disk, but for one step that goes wrong. A write that does so gets half way.
class FaultyDisk : public DiskFiles {
public:
    FaultyDisk(int step, Fault kind) : stepsLeft(step), fault(kind) {}

    bool write(const Path& file, const std::string& bytes) override {
        // The half goes to the disk before the step is counted, so a failed or killed write leaves
        // a cut-off file behind.
        DiskFiles::write(file, bytes.substr(0, bytes.size() / 2));
        return survives("write") && DiskFiles::write(file, bytes);
    }
    bool sync(const Path& path) override { return survives("sync") && DiskFiles::sync(path); }
    bool link(const Path& file, const Path& name) override {
        return survives("link") && DiskFiles::link(file, name);
    }
    bool rename(const Path& from, const Path& to) override {
        return survives("rename") && DiskFiles::rename(from, to);
    }

    std::string steps;

private:
    // Notes the step, then lets exactly one fail. With 2 at the start, two calls pass and the
    // third takes the count from 0 to -1, which is the failure; later calls go on below -1 and
    // pass again.
    bool survives(const std::string& step) {
        steps += step + ' ';
        if (stepsLeft-- == 0 && fault == Fault::Kill) {
            throw Killed{};
        }
        return stepsLeft != -1;
    }

    int stepsLeft;
    Fault fault;
};

struct StoreFile : testing::Test {
    /// Saves `value`, asking for the original to be kept. Returns whether that was reported as done.
    bool save(Files& files, int value) const {
        Store store(files, file);
        store.keepOriginal();
        store.set("n", value);
        try {
            return store.flush();
        } catch (const Killed&) {
            return false;
        }
    }

    TempFolder folder;
    std::filesystem::path file = folder.path / "store.json";
    std::filesystem::path firstCopy = folder.path / "store.json.unreadable-1";
    DiskFiles disk;
    // Starts like a good store but does not parse as JSON because of its tail.
    const std::string oldBytes = "{\"n\":1} and rubbish";
    const std::string newBytes = "{\"n\":2}\n";
};

TEST_F(StoreFile, FlushSyncsTheDraftBeforeItTakesTheOldFilesPlace) {
    // A count that starts at -2 only falls further and never meets -1, so no step fails.
    FaultyDisk sound(-2, Fault::Error);
    EXPECT_TRUE(save(sound, 2));
    EXPECT_EQ(sound.steps, "write sync rename sync ");
    EXPECT_EQ(Store(disk, file).integer("n"), 2);
    EXPECT_FALSE(disk.exists(firstCopy));
}

TEST_F(StoreFile, WhicheverStepFailsTheFileIsOldOrNewAndTheNextFlushWorks) {
    // One more than the four steps of a first flush, as there is now an original to keep.
    constexpr int Steps = 5;
    for (const Fault fault : {Fault::Error, Fault::Kill}) {
        for (int step = 0; step < Steps; ++step) {
            disk.remove(file);
            disk.remove(firstCopy);
            disk.write(file, oldBytes);

            FaultyDisk faulty(step, fault);
            const bool reported = save(faulty, 2);
            SCOPED_TRACE(faulty.steps);
            // A new file with `reported` false is allowed, since the last sync comes after the
            // rename. An old file reported as saved is not.
            if (disk.read(file) == newBytes) {
                EXPECT_EQ(disk.read(firstCopy), oldBytes);
            } else {
                EXPECT_EQ(disk.read(file), oldBytes);
                EXPECT_FALSE(reported);
            }

            EXPECT_TRUE(save(disk, 3));
            EXPECT_EQ(Store(disk, file).integer("n"), 3);
            // The broken flush may have made the copy already, so the second one must neither
            // stumble over it nor replace it.
            EXPECT_EQ(disk.read(firstCopy), oldBytes);
        }
    }
}

TEST_F(StoreFile, WhatCannotEvenBeReadIsKeptAndNeverOverAnEarlierCopy) {
    disk.write(firstCopy, "earlier");
    // A folder under the file's name cannot be read as a file. As the first copy's name is taken,
    // it has to move to number 2.
    std::filesystem::create_directory(file);
    EXPECT_THROW(Store(disk, file).integer("n"), StoreError);

    EXPECT_TRUE(save(disk, 2));
    EXPECT_EQ(disk.read(firstCopy), "earlier");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path / "store.json.unreadable-2"));
}

TEST_F(StoreFile, LinksStayAndTheirTargetIsMadeOrReplacedAllOrNothing) {
    const auto target = folder.path / "synced/real.json";
    std::filesystem::create_symlink("synced/middle.json", file);
    EXPECT_FALSE(save(disk, 1)) << "the target's folder is away";

    std::filesystem::create_directory(folder.path / "synced");
    std::filesystem::create_symlink("real.json", folder.path / "synced/middle.json");
    EXPECT_TRUE(save(disk, 2));
    EXPECT_EQ(disk.read(target), newBytes);

    FaultyDisk killedInTheWrite(0, Fault::Kill);
    save(killedInTheWrite, 3);
    EXPECT_EQ(disk.read(target), newBytes);

    EXPECT_TRUE(save(disk, 3));
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(Store(disk, target).integer("n"), 3);
    // The copy is named after the target and lies beside it, not beside the link.
    EXPECT_EQ(disk.read(target.string() + ".unreadable-1"), newBytes);
}

TEST_F(StoreFile, LinkThatCannotLeadToAFileIsSetAsideItself) {
    std::filesystem::create_directory(folder.path / "folder");
    // The first link leads to a folder, the second to itself. In the second round firstCopy is
    // still a link to the folder, so removing it must take the link and leave the folder.
    for (const char* target : {"folder", "store.json"}) {
        disk.remove(file);
        disk.remove(firstCopy);
        std::filesystem::create_symlink(target, file);
        EXPECT_TRUE(save(disk, 2));
        EXPECT_EQ(std::filesystem::read_symlink(firstCopy), target);
        EXPECT_TRUE(std::filesystem::is_directory(folder.path / "folder"));
    }
}

TEST_F(StoreFile, DiskReportsAWriteThatDidNotFit) {
    // Linux answers writes to /dev/full with "no space left", which buffered output may not notice
    // before it is flushed.
    EXPECT_FALSE(disk.write("/dev/full", newBytes));
}

TEST_F(StoreFile, StoreWithoutAFolderIsEmptyAndCannotBeFlushed) {
    Store store(disk, {});
    EXPECT_FALSE(store.integer("n"));
    EXPECT_FALSE(store.flush());
}

TEST_F(StoreFile, FolderHasOneHolderAtATime) {
    {
        const FolderLock first(folder.path);
        EXPECT_FALSE(first.heldByAnother());
        // Both locks are in one process, so they must exclude each other there too, which plain
        // fcntl record locks would not do.
        EXPECT_TRUE(FolderLock(folder.path).heldByAnother());
    }
    EXPECT_FALSE(FolderLock(folder.path).heldByAnother());
    EXPECT_FALSE(FolderLock(folder.path / "missing").heldByAnother());
}

} // namespace
