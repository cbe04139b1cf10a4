// A game killed without warning keeps every write whose setter had returned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/TempDir.h"

using engine::KeyValueStore;

namespace {

// How many acknowledged writes the parent waits for before it kills the writer.
constexpr int32_t kWritesBeforeKill = 40;

bool writeAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool readAll(int fd, void* data, size_t size)
{
    char* p = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = read(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The child writes an ever-growing counter (as integer, flag and text) and reports each one
// after its setters have returned; it never closes the store and never exits by itself.
[[noreturn]] void writeForever(const std::string& path, int reportFd)
{
    std::string error;
    auto store = KeyValueStore::open(path, error);
    if (!store) _exit(2);
    for (int32_t i = 1;; ++i) {
        if (!store->setString("Yugemi_Text", "value " + std::to_string(i))) _exit(3);
        if (!store->setBool("Yugemi_Odd", i % 2 == 1)) _exit(3);
        if (!store->setInt("Yugemi_Counter", i)) _exit(3);
        if (!writeAll(reportFd, &i, sizeof i)) _exit(4);
    }
}

TEST(KeyValueStoreDurabilityTest, WritesSurviveSigkillRightAfterTheSetterReturns)
{
    TempDir dir;
    std::string path = dir.file("save.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        writeForever(path, fds[1]);
    }
    close(fds[1]);
    int32_t acknowledged = 0;
    for (int32_t k = 0; k < kWritesBeforeKill; ++k) {
        int32_t value = 0;
        if (!readAll(fds[0], &value, sizeof value)) break;
        acknowledged = value;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself (status " << status << ")";
    ASSERT_EQ(acknowledged, kWritesBeforeKill);

    // The file is reopened as the next start of the game would; the write-ahead journal the
    // killed process left is replayed.
    std::string error;
    auto store = KeyValueStore::open(path, error);
    ASSERT_TRUE(store) << error;
    // The child may have got further than the reports the parent read before the kill.
    int counter = store->getInt("Yugemi_Counter", -1);
    EXPECT_GE(counter, acknowledged);
    // Each round writes text, flag, counter in that order: the text and flag are the counter's
    // round, or the next round that the kill cut short.
    std::string text = store->getString("Yugemi_Text", "");
    ASSERT_TRUE(store->has("Yugemi_Odd"));
    bool odd = store->getBool("Yugemi_Odd", false);
    if (text == "value " + std::to_string(counter)) {
        EXPECT_EQ(odd, counter % 2 == 1);
    } else {
        EXPECT_EQ(text, "value " + std::to_string(counter + 1));
    }
}

}  // namespace
