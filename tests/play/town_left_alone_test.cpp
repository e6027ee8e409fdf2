// The full town left alone for two game hours on a fixed seed and clock becomes the very same town, to the byte, as
// the digests in town_left_alone.txt say: the bytes that the town's save and the player's save write, every twenty
// game minutes. A change that is to leave every choice of the town's life as it was, such as a faster search for
// loot, must keep them. scripts/write_town_left_alone.sh writes the file anew from the build of the commit before
// a change; it is never edited by hand. The run is made by a process of its own, this test binary started again.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "data/player/game_data.h"
#include "drive/driver.h"
#include "engine/base/binary.h"
#include "support/temporary_folder.h"
#include "world/town/farm_file.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

const std::filesystem::path kDigests = std::filesystem::path(FOOTHILL_SOURCE_FOLDER) / "tests/play/town_left_alone.txt";
// Set to a file's name, the test runs the town in this process and writes the digests there rather than comparing
// them; for as many game minutes as the second says, or two hours.
constexpr char kWriteTo[] = "FOOTHILL_WRITE_TOWN_LEFT_ALONE";
constexpr char kMinutesToRun[] = "FOOTHILL_TOWN_LEFT_ALONE_MINUTES";

constexpr int kCheckpointMinutes = 20;
constexpr int kLastMinute = 120;
// Frames of a tenth of a second, as the long-run benchmark takes them, let two game hours pass in under a minute.
constexpr double kStep = 0.1;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFramesPerMinute = 600;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers a frame costs many times more; the first checkpoint already sees every kind of choice.
constexpr int kMinutesRun = kCheckpointMinutes;
#else
constexpr int kMinutesRun = kLastMinute;
#endif

std::string Sha256(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// A line of the file: the minute, then each save's size and digest.
std::string Checkpoint(int minute) {
    const std::string town = WriteFarmFile(FarmLogic::Instance().Gather(), TownFileRows());
    BinaryWriter player;
    GameData::Instance().Write(player);
    return fmt::format("{} town {} {} player {} {}", minute, town.size(), Sha256(town), player.Bytes().size(),
                       Sha256(player.Bytes()));
}

std::vector<std::string> LeaveTheTownAlone(int minutes) {
    const TemporaryFolder data;
    Driver driver({.data_folder = data.Path(), .seed = 1, .unix_seconds = 1'750'000'000});
    std::ostringstream out;
    if (!driver.Execute("stage big-town", out)) throw std::runtime_error(out.str());
    std::vector<std::string> lines;
    for (int minute = 1; minute <= minutes; ++minute) {
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            driver.Platform().Pass(kStep - kFrameSeconds);
            driver.Frames(1);
        }
        if (minute % kCheckpointMinutes == 0) lines.push_back(Checkpoint(minute));
    }
    EXPECT_EQ(driver.ExitStatus(), 0);
    return lines;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

// The run in a process of its own: what tests before it in this one leave behind, such as the player's records,
// would change the player's save.
std::vector<std::string> InAProcessOfItsOwn(int minutes) {
    const TemporaryFolder folder;
    const std::filesystem::path digests = folder / "digests.txt";
    const std::filesystem::path log = folder / "log.txt";
    const std::string command =
        fmt::format("{}={} {}={} {} --gtest_filter='TownLeftAloneTest.*' >{} 2>&1", kWriteTo, digests.string(),
                    kMinutesToRun, minutes, std::filesystem::read_symlink("/proc/self/exe").string(), log.string());
    if (std::system(command.c_str()) != 0) {
        std::ifstream in(log);
        ADD_FAILURE() << "the run failed:\n" << std::string(std::istreambuf_iterator<char>(in), {});
    }
    return ReadLines(digests);
}

TEST(TownLeftAloneTest, BecomesTheSameTownToTheByte) {
    if (const char* target = std::getenv(kWriteTo)) {
        const char* minutes = std::getenv(kMinutesToRun);
        const std::vector<std::string> lines = LeaveTheTownAlone(minutes ? std::stoi(minutes) : kLastMinute);
        std::ofstream out(target);
        out << "# minute, then the size and SHA-256 of the town's save and of the player's save\n";
        for (const std::string& line : lines) out << line << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << target;
        return;
    }
    const std::vector<std::string> expected = ReadLines(kDigests);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kLastMinute / kCheckpointMinutes)) << kDigests;
    const std::vector<std::string> seen = InAProcessOfItsOwn(kMinutesRun);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kMinutesRun / kCheckpointMinutes));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], expected[i]);
        if (seen[i] != expected[i]) break;  // once the towns part, every later checkpoint differs too
    }
}

}  // namespace
}  // namespace foothill
