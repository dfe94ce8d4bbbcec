/*
 * Builds a temporary data folder of generated pictures, sounds and stage files, and runs the game
 * headless inside it frame by frame. `TestDataFolder` owns the temporary folder and writes files
 * under it. `HeadlessGame` makes that folder the working and program folder, resets the global
 * game state, seeds the generator and runs start-up. Each `Frame` then feeds scripted inputs and a
 * step time to the current scene. Helpers make 24-bit BMP and 16-bit mono WAV files, encode pixel
 * positions into colours and decode them back, limit file sizes, and read files.
 */
#include "support/test_game.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/random.h"
#include "base/run_options.h"
#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "engine/el_input.h"
#include "engine/el_sound.h"
#include "engine/error_box.h"
#include "engine/program_folder.h"
#include "platform/system.h"
#include "play/game_state.h"
#include "rules/scenes.h"
#include "shell/scene_table.h"
#include "shell/start_up.h"

namespace zorban {

namespace {

// Writes the low `bytes` bytes of `value`, least significant first; for example, 54 with 4 bytes
// gives 36 00 00 00 (hex).
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorban-test-XXXXXX").string();
    // `mkdtemp` replaces the trailing XXXXXX in place, so the string must stay writable and end in
    // exactly those six characters.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

struct PictureFile {
    const char* name;
    int width, height;
    uint32_t colour;
};

// Real sizes, so that every region the game draws lies inside its picture.
constexpr PictureFile kPictures[] = {
    {"start.bmp", 320, 240, 0x203060},   {"selemode.bmp", 320, 240, 0x306020},
    {"opening.bmp", 320, 240, 0x602030}, {"stage1.bmp", 240, 240, 0x404080},
    {"chips2.bmp", 100, 260, 0xC0C040},  {"chips.bmp", 40, 265, 0xE0E0E0},
    {"tlop.bmp", 320, 160, 0x8080FF},
};
constexpr const char* kSounds[] = {"shot", "hit", "bomb",  "h2d",  "loop",
                                   "h3d",  "x",   "music", "lazer"};

}  // namespace

std::string MakeBmp(int width, int height, uint32_t colour) {
    return MakeBmp(width, height, [colour](int, int) { return colour; });
}

std::string MakeBmp(int width, int height, const std::function<uint32_t(int x, int y)>& colourAt) {
    // Rows are padded to a multiple of four bytes; for example, width 5 needs 15 bytes, which
    // rounds up to 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    std::string bmp = "BM";
    // The 14-byte file header and the 40-byte info header make 54, which is also the pixel data
    // offset written two fields later.
    PutLittleEndian(bmp, 54 + rowBytes * height, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 54, 4);
    PutLittleEndian(bmp, 40, 4);
    PutLittleEndian(bmp, width, 4);
    PutLittleEndian(bmp, height, 4);
    PutLittleEndian(bmp, 1, 2);
    PutLittleEndian(bmp, 24, 2);
    // Compression, image size, both resolutions and both colour counts are all zero.
    for (int i = 0; i < 6; ++i)
        PutLittleEndian(bmp, 0, 4);
    // A positive height in the header means the file stores the bottom row first, so row 0 of the
    // file is picture row height-1.
    for (int row = 0; row < height; ++row) {  // bottom row first
        for (int x = 0; x < width; ++x)
            PutLittleEndian(bmp, colourAt(x, height - 1 - row), 3);  // B, G, R
        bmp.append(rowBytes - width * 3, '\0');
    }
    return bmp;
}

std::string MakeTracerBmp(int width, int height) {
    return MakeBmp(width, height, [](int x, int y) {
        // Packs x/4 and y into one 16-bit value, offset by 1 so that a pixel of 0 means nothing
        // was drawn. The channels are shifted so that cutting them to 5, 6 and 5 bits gives the
        // value back. For example, x=8, y=3 gives value 1028 and colour 0x008020, and that colour
        // packed as 5-6-5 is 1028 again.
        const auto value = static_cast<uint32_t>((((x / 4) << 9) | y) + 1);
        const uint32_t red = (value >> 11) << 3, green = ((value >> 5) & 63) << 2,
                       blue = (value & 31) << 3;
        return red << 16 | green << 8 | blue;
    });
}

// Reverses the packing of `MakeTracerBmp`. For example, 1028 gives value 1027, so 2 (x/4) and 3
// (y).
std::optional<TracedPoint> TracePixel(uint16_t pixel) {
    if (pixel == 0) return std::nullopt;
    const int value = pixel - 1;
    return TracedPoint{value >> 9, value & 511};
}

std::string MakeWav(int milliseconds) {
    // 50 ms gives 22050*50/1000 = 1102 samples, since the integer division drops the half sample.
    const int rate = 22050, samples = rate * milliseconds / 1000;
    std::string wav = "RIFF";
    PutLittleEndian(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2);
    // Format 1 (PCM) with one channel; the byte rate and block align that follow assume two bytes
    // per sample.
    PutLittleEndian(wav, 1, 2);
    PutLittleEndian(wav, rate, 4);
    PutLittleEndian(wav, rate * 2, 4);
    PutLittleEndian(wav, 2, 2);
    PutLittleEndian(wav, 16, 2);
    wav += "data";
    PutLittleEndian(wav, samples * 2, 4);
    for (int i = 0; i < samples; ++i)
        PutLittleEndian(wav, (i / 25) % 2 ? 2000 : -2000, 2);
    return wav;
}

ScopedFileSizeLimit::ScopedFileSizeLimit(uint64_t bytes) {
    // With SIGXFSZ ignored, a write past the limit fails with an error and the process keeps
    // running.
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    oldSoft_ = limit.rlim_cur;
    oldHard_ = limit.rlim_max;
    // Only the soft limit changes; the hard limit is written back unchanged, and the destructor
    // restores both.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
    const rlimit limit{oldSoft_, oldHard_};
    setrlimit(RLIMIT_FSIZE, &limit);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::map<std::string, std::string> ReadStateFile(const std::filesystem::path& path) {
    std::map<std::string, std::string> values;
    std::istringstream lines(ReadFileBytes(path));
    std::string name, value;
    // Reads whitespace-separated name and value pairs; a later duplicate name overwrites the
    // earlier one, and a trailing name without a value is dropped.
    while (lines >> name >> value)
        values[name] = value;
    return values;
}

TestDataFolder::TestDataFolder(int lastStage, std::vector<uint8_t> hitPoints)
    : root_(MakeTempFolder()) {
    for (const auto& picture : kPictures)
        Write(std::string("data/") + picture.name,
              MakeBmp(picture.width, picture.height, picture.colour));
    for (const char* sound : kSounds)
        Write(std::string("data/") + sound + ".wav", MakeWav(50));
    // stageno.txt holds exactly two digits; for example, lastStage 3 is written as "03", and only
    // the last two digits of larger values are kept.
    const int twoDigits = lastStage % 100;
    Write("data/stageno.txt", std::string{static_cast<char>('0' + twoDigits / 10),
                                          static_cast<char>('0' + twoDigits % 10)});
    Write("data/bshp.dat", hitPoints);
    for (int stage = 0; stage <= lastStage; ++stage) {
        const std::string base = "data/stage" + std::to_string(stage);
        Write(base + ".bmp", MakeBmp(240, 240, 0x305030 + stage * 0x101010));
        // Each stage gets empty attack and move scripts; tests that need scripts write over them.
        Write(base + ".da1", std::string());
        Write(base + ".da2", std::string());
    }
}

TestDataFolder::~TestDataFolder() {
    std::error_code ignored;
    // Removal errors are ignored so the destructor cannot throw.
    std::filesystem::remove_all(root_, ignored);
}

void TestDataFolder::Write(const std::string& relativePath, const std::string& bytes) {
    const auto path = root_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void TestDataFolder::Write(const std::string& relativePath, const std::vector<uint8_t>& bytes) {
    Write(relativePath, std::string(bytes.begin(), bytes.end()));
}

bool TestDataFolder::CopyDemoData() {
    const auto demoData = std::filesystem::path(ZORBAN_PROGRAMS_FOLDER) / "data";
    // Returns false without writing anything when the demo folder has no stageno.txt. Otherwise it
    // copies only that folder's direct entries into data/.
    if (!std::filesystem::exists(demoData / "stageno.txt")) return false;
    for (const auto& entry : std::filesystem::directory_iterator(demoData))
        Write("data/" + entry.path().filename().string(), ReadFileBytes(entry.path()));
    return true;
}

void TestDataFolder::Remove(const std::string& relativePath) {
    std::filesystem::remove(root_ / relativePath);
}

HeadlessGame::HeadlessGame(const TestDataFolder& data, uint32_t seed)
    : previousFolder_(std::filesystem::current_path()) {
    Options() = RunOptions{};
    Options().headless = true;
    // The observer is installed before start-up, so errors reported during `StartUp` are collected
    // as well.
    elSystem::SetErrorObserver([this](const std::string& text) { errors_.push_back(text); });
    // The game opens paths such as "./data/stage0.da1", so these resolve inside the test folder;
    // the destructor restores the old working folder.
    std::filesystem::current_path(data.Root());
    SetProgramFolder(data.Root().string());
    platform::InitPlatform(true);
    elInput::SetScriptedInputs(platform::InputSet{0});
    SeedRandom(seed);
    // Resetting the global state and scene flags makes each instance start from the same point,
    // whatever an earlier test left behind.
    game = GameState{};
    scene = 0;
    quitState = 0;
    appActive = 1;
    cursorLatch = acceptLatch = 0;
    StartUp();
}

HeadlessGame::~HeadlessGame() {
    // Closes script files still open in the global state, so a later test does not inherit them.
    for (std::FILE* file : {game.attackScriptFile, game.moveScriptFile})
        if (file != nullptr) std::fclose(file);
    game.attackScriptFile = game.moveScriptFile = nullptr;
    elDraw::Release();
    elSound::Release();
    elInput::SetScriptedInputs(std::nullopt);
    platform::ShutdownPlatform();
    elSystem::SetErrorObserver(nullptr);
    std::filesystem::current_path(previousFolder_);
}

void HeadlessGame::Frame(platform::InputSet inputs, uint32_t stepMs) {
    elInput::SetScriptedInputs(inputs);
    // Milliseconds become seconds; for example, 16 ms gives 0.016.
    realDelta = static_cast<float>(stepMs) / 1000.0f;
    RunScene(scene);
}

void HeadlessGame::Frames(int count, platform::InputSet inputs, uint32_t stepMs) {
    for (int i = 0; i < count; ++i)
        Frame(inputs, stepMs);
}

void HeadlessGame::StartGame(int32_t gameMode, int32_t character) {
    // Both selects start on the middle row; a tap is one frame held and one released.
    auto moveCursor = [this](int32_t fromRow, int32_t toRow) {
        // Takes one tap per row toward the target row; from row 1, target 2 takes one Down tap and
        // target 0 takes one Up tap.
        for (int32_t row = fromRow; row != toRow; row += toRow > row ? 1 : -1) {
            Frame(toRow > row ? platform::kInputDown : platform::kInputUp);
            Frame();
        }
    };
    // Enter followed by a released frame leaves the title; Z then chooses in each select.
    Frame(platform::kInputEnter);
    Frame();
    // Mode 1 stays on row 1 and needs no move; mode 0 goes down to row 2.
    moveCursor(1, 2 - gameMode);
    Frame(platform::kInputZ);
    Frame();
    moveCursor(1, character);
    // No released frame follows the last Z, so the caller's next `Frame` is the first frame after
    // the choice.
    Frame(platform::kInputZ);
}

}  // namespace zorban
