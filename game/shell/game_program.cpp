#include "shell/game_program.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/output_file.h"
#include "base/random.h"
#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "engine/el_input.h"
#include "engine/el_sound.h"
#include "engine/program_folder.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/system.h"
#include "shell/game_pause.h"
#include "shell/main_loop.h"
#include "shell/replay.h"
#include "shell/replay_controls.h"
#include "shell/scene_table.h"
#include "shell/start_up.h"
#include "shell/state_file.h"
#include "shell/window_commands.h"

namespace zorban {

namespace {

// The test and replay switches, seen from the loop: what each frame plays back, records,
// saves and counts.
class FrameSwitches {
  public:
    explicit FrameSwitches(const RunOptions& options) : options_(options) {}

    bool Prepare(uint32_t& seed) {
        if (OverwritesTheReplay()) return false;
        if (!options_.replayFile.empty()) {
            auto parsed = ReadReplayFile(options_.replayFile);
            if (!parsed.replay) {
                std::fprintf(stderr, "zorban: %s\n", parsed.error.c_str());
                return false;
            }
            if (parsed.replay->seed) seed = *parsed.replay->seed;
            controls_ = std::make_unique<ReplayControls>(ReplayLength(*parsed.replay));
            replay_ = std::make_unique<ReplayCursor>(std::move(*parsed.replay));
            elInput::SetScriptedInputs(platform::InputSet{0});
        }
        if (!options_.recordFile.empty() && !recorder_.Open(options_.recordFile, seed)) {
            std::fprintf(stderr, "zorban: %s: cannot write the recording: %s\n",
                         options_.recordFile.c_str(), std::strerror(errno));
            return false;
        }
        return true;
    }

    MainLoop::FrameHooks Hooks(const MainLoop& loop) {
        MainLoop::FrameHooks hooks;
        hooks.beforeFrame = [this, &loop] { return BeforeFrame(loop.FramesRun()); };
        hooks.fixedStepMs = [this]() -> std::optional<uint32_t> {
            if (replay_) return replay_->Current().stepMs;
            if (options_.stepMs) return static_cast<uint32_t>(*options_.stepMs);
            return std::nullopt;
        };
        hooks.afterFrame = [this, &loop](uint32_t stepMs) {
            AfterFrame(loop.FramesRun() - 1, stepMs);
            return false;
        };
        return hooks;
    }

    // Closes the recording; false after reporting an output that could not be written.
    bool Finish() {
        const std::string failure = recorder_.Close();
        if (!failure.empty())
            std::fprintf(stderr, "zorban: %s: cannot write the recording: %s\n",
                         options_.recordFile.c_str(), failure.c_str());
        return failure.empty() && !outputFailed_;
    }

    void TogglePause() {
        if (controls_) controls_->TogglePause();
    }
    bool Replaying() const { return controls_ != nullptr; }

  private:
    MainLoop::FrameAction BeforeFrame(uint64_t frame) {
        if (options_.frames && frame >= static_cast<uint64_t>(*options_.frames))
            return MainLoop::FrameAction::PressEscape;
        if (replay_) {
            if (replay_->AtEnd()) {
                ReportReplayEnd(frame);
                return MainLoop::FrameAction::PressEscape;
            }
            controls_->ReadKeys();
            controls_->ShowProgress(frame);
            // Fast forward shows one picture in four; a paused replay shows each it is asked to.
            platform::SetPresentInterval(controls_->Paused() ? 1 : controls_->Speed());
            if (controls_->Paused()) {
                pacer_.Restart();
                platform::SleepMs(kPausedPassMs);
                return MainLoop::FrameAction::Hold;
            }
            if (!options_.headless)
                KeepRecordedPace(controls_->WallClockMs(replay_->Current().stepMs));
            const platform::InputSet inputs = replay_->Current().inputs;
            elInput::SetScriptedInputs(inputs);
            if (inputs & platform::kInputEscape) return MainLoop::FrameAction::PressEscape;
        }
        if (!options_.recordFile.empty()) sampled_ = elInput::SampleInputs();
        return MainLoop::FrameAction::Run;
    }

    void AfterFrame(uint64_t frame, uint32_t stepMs) {
        if (replay_) replay_->Advance();
        if (!options_.recordFile.empty()) recorder_.AddFrame(stepMs, sampled_);
        for (const auto& shot : options_.shots)
            if (static_cast<uint64_t>(shot.frame) == frame) SavePicture(shot.file);
    }

    // Mended: a picture that could not be written left a 0-byte file and exit 0.
    void SavePicture(const std::string& file) {
        const platform::Surface* back = elDraw::BackSurface();
        const std::vector<uint8_t> bytes = back ? back->EncodeBmp() : std::vector<uint8_t>{};
        const std::string failure =
            bytes.empty()
                ? "no picture to save"
                : WriteWholeFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        if (failure.empty()) return;
        std::fprintf(stderr, "zorban: %s: cannot save the picture: %s\n", file.c_str(),
                     failure.c_str());
        outputFailed_ = true;
    }

    // Mended: the command line compares spelled names only, so "./keep.rep", a symbolic
    // link, or --state or --shot naming the replay overwrote it; the files are compared.
    bool OverwritesTheReplay() const {
        if (options_.replayFile.empty()) return false;
        std::vector<std::pair<const char*, std::string>> outputs = {
            {"--record", options_.recordFile}, {"--state", options_.stateFile}};
        for (const auto& shot : options_.shots)
            outputs.emplace_back("--shot", shot.file);
        for (const auto& [name, file] : outputs) {
            if (file.empty() || !SameExistingFile(file, options_.replayFile)) continue;
            std::fprintf(stderr, "zorban: %s would overwrite the replay being played (%s)\n", name,
                         options_.replayFile.c_str());
            return true;
        }
        return false;
    }

    // A replay in a window plays at the speed it was recorded.
    void KeepRecordedPace(uint32_t stepMs) {
        const ReplayPacer::Frame next = pacer_.Next(platform::Ticks(), stepMs);
        if (next.waitMs > 0) platform::SleepMs(next.waitMs);
        if (!next.show) elDraw::SkipNextPresent();
    }

    void ReportReplayEnd(uint64_t frame) {
        if (options_.frames)
            std::fprintf(stderr,
                         "zorban: replay %s ended after %llu of the %lld frames asked for\n",
                         options_.replayFile.c_str(), static_cast<unsigned long long>(frame),
                         static_cast<long long>(*options_.frames));
        else
            std::fprintf(stderr, "zorban: replay %s ended after %llu frames\n",
                         options_.replayFile.c_str(), static_cast<unsigned long long>(frame));
    }

    // A paused replay looks at its keys this often, and uses next to no processor time.
    static constexpr uint32_t kPausedPassMs = 10;

    const RunOptions& options_;
    std::unique_ptr<ReplayCursor> replay_;
    std::unique_ptr<ReplayControls> controls_;
    ReplayRecorder recorder_;
    platform::InputSet sampled_ = 0;
    bool outputFailed_ = false;
    ReplayPacer pacer_;
};

bool EnterRoot(const std::string& root) {
    if (root.empty()) return true;
    std::error_code error;
    std::filesystem::current_path(root, error);
    if (error) {
        std::fprintf(stderr, "zorban: --root %s: %s\n", root.c_str(), error.message().c_str());
        return false;
    }
    SetProgramFolder(root);
    return true;
}

}  // namespace

int RunGame(const RunOptions& options) {
    Options() = options;
    // Mended: each run starts from a fresh shell state; a second run in the same process
    // kept the first one's finished quit, and Escape never ended it.
    scene = 0;
    quitState = 0;
    appActive = 0;
    // Mended: with no display SDL fell back to a driver that shows nothing, and the game ran
    // unseen until it was killed.
    if (!options.headless && !platform::DisplayNamed()) {
        std::fprintf(stderr,
                     "zorban: no display to show the game on (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set); --headless runs without one\n");
        return 1;
    }
    if (!EnterRoot(options.root)) return 2;
    WindowCommands windowCommands;
    if (!options.headless) windowCommands.ApplySettings(Options());
    uint32_t seed = options.seed ? *options.seed : static_cast<uint32_t>(std::time(nullptr));
    FrameSwitches switches(Options());
    if (!switches.Prepare(seed)) return 2;
    if (!platform::InitPlatform(options.headless)) {
        std::fprintf(stderr, "zorban: cannot start SDL\n");
        return 1;
    }
    SeedRandom(seed);
    // Without a window there is no focus to gain: the game is active from the start.
    if (options.headless) appActive = 1;
    if (!StartUp()) {
        platform::CloseDisplay();
        platform::ShutdownPlatform();
        return 1;
    }
    windowCommands.ApplyVolumes(Options());

    GamePause pause;
    MainLoop::Services services;
    services.events = &platform::WindowEvents();
    services.ticks = platform::Ticks;
    services.runScene = RunScene;
    services.releaseEngine = [&windowCommands] {
        windowCommands.RememberResizedWindow();
        elDraw::Release();
        elSound::Release();
    };
    services.destroyWindow = platform::CloseDisplay;
    services.activationChanged = [&pause](bool active) {
        elSound::SetAudible(active);
        if (active) pause.Reshow();
    };
    services.paused = [&pause] { return pause.Paused(); };
    services.command = [&](platform::Command command) {
        // A replay's inputs are recorded: the pause of play holds the replay instead.
        if (command == platform::Command::PauseReplay ||
            (command == platform::Command::PauseGame && switches.Replaying()))
            switches.TogglePause();
        else if (command == platform::Command::PauseGame)
            pause.Toggle();
        windowCommands.Handle(command);
    };
    MainLoop loop(services);
    loop.SetFrameHooks(switches.Hooks(loop));
    const int exitCode = loop.Run();

    bool outputsWritten = switches.Finish();
    if (!options.stateFile.empty()) {
        const std::string failure = WriteStateFile(options.stateFile);
        if (!failure.empty()) {
            std::fprintf(stderr, "zorban: %s: cannot write the state file: %s\n",
                         options.stateFile.c_str(), failure.c_str());
            outputsWritten = false;
        }
    }
    platform::ShutdownPlatform();
    return exitCode == 0 && !outputsWritten ? 1 : exitCode;
}

}  // namespace zorban
