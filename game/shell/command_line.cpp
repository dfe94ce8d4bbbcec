/*
 * Turns the argument list into RunOptions, plus help, version and error flags. Each argument is
 * matched by name. A switch takes its value either after "=" or from the next argument, and
 * ParseNumber checks the range of every numeric value. Parsing stops at the first bad switch with
 * the error message set. The volume defaults and the replay/record clash are settled once the loop
 * is done.
 */
#include "shell/command_line.h"

#include <charconv>
#include <filesystem>
#include <optional>

namespace zorban {

namespace {

// Accepts only text that from_chars reads to its very end and that lies in [low, high]. An empty
// string, "12x", a leading "+" or a space, and a value too large for the type all give nullopt.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// Falls back to the path as spelled when absolute() reports an error, so the switch is still
// accepted.
std::string Absolute(const std::string& path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

}  // namespace

std::string UsageText() {
    return "usage: zorban [switches]\n"
           "  --windowed[=SCALE]  play in a window of SCALE x 320 x 240 (default 3)\n"
           "  --fullscreen        full screen, whatever the settings file says\n"
           "  --headless          no window and no sound; frames run back to back\n"
           "  --step MS           every frame measures MS milliseconds instead of the clock\n"
           "  --seed N            seed the random source with N instead of the time\n"
           "  --record FILE       record the game's inputs and time steps to FILE\n"
           "  --replay FILE       play back a recorded game\n"
           "  --frames N          run N frames, then quit as Escape does\n"
           "  --shot N=FILE.bmp   save the picture after frame N (repeatable)\n"
           "  --state FILE        write the play state to FILE at exit\n"
           "  --root DIR          use DIR as the program and working folder\n"
           "  --volume N          music and effects at N percent (0 to 100)\n"
           "  --music-volume N    the music at N percent, whatever --volume says\n"
           "  --effects-volume N  every other sound at N percent, whatever --volume says\n"
           "  --version           the version of the game\n"
           "  --help              this text\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    RunOptions& options = result.options;
    std::optional<int> volume;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Only an argument that starts with "--" is split, and only at its first "=". For example,
        // "--shot=5=a.bmp" gives the name "--shot" and the value "5=a.bmp", while "-h=x" stays
        // whole and is rejected as unknown.
        if (const auto equals = name.find('=');
            name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // Returns at once with the error set; options filled before this point stay in the result.
        auto fail = [&](const std::string& what) {
            result.error = what;
            return result;
        };
        // An inline value wins. Otherwise the next argument is taken and i moves past it, even
        // when that argument begins with "--". Gives nullopt when no argument is left.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        if (name == "--help" || name == "-h") {
            result.showHelp = true;
        } else if (name == "--version") {
            result.showVersion = true;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--windowed") {
            options.windowed = true;
            options.displayChosen = true;
            // A bare --windowed keeps the default scale, since only the inline form sets one. So
            // "--windowed 2" leaves "2" to be read as a switch, and it fails as unknown.
            if (inlineValue) {
                const auto scale = ParseNumber<int>(*inlineValue, 1, 16);
                if (!scale) return fail("--windowed=SCALE needs a scale from 1 to 16");
                options.windowScale = *scale;
                options.scaleChosen = true;
            }
        } else if (name == "--fullscreen") {
            options.windowed = false;
            options.displayChosen = true;
        } else if (name == "--step") {
            const auto text = value();
            const auto ms = text ? ParseNumber<int>(*text, 0, 60000) : std::nullopt;
            if (!ms) return fail("--step needs a number of milliseconds from 0 to 60000");
            options.stepMs = *ms;
        } else if (name == "--seed") {
            const auto text = value();
            const auto seed = text ? ParseNumber<uint32_t>(*text, 0, UINT32_MAX) : std::nullopt;
            if (!seed) return fail("--seed needs a number from 0 to 4294967295");
            options.seed = *seed;
        } else if (name == "--frames") {
            const auto text = value();
            const auto frames = text ? ParseNumber<int64_t>(*text, 0, INT64_MAX) : std::nullopt;
            if (!frames) return fail("--frames needs a number of frames");
            options.frames = *frames;
        } else if (name == "--shot") {
            const auto text = value();
            const auto equals = text ? text->find('=') : std::string::npos;
            // The frame is the text before the first "=" and the file is the text after it. When
            // no value was given, equals stays npos, so frame is nullopt and the || stops before
            // text is dereferenced. "10=" and "10" both fail.
            const auto frame = equals != std::string::npos
                                   ? ParseNumber<int64_t>(text->substr(0, equals), 0, INT64_MAX)
                                   : std::nullopt;
            if (!frame || equals + 1 >= text->size()) return fail("--shot needs N=FILE.bmp");
            options.shots.push_back({*frame, Absolute(text->substr(equals + 1))});
        } else if (name == "--volume" || name == "--music-volume" || name == "--effects-volume") {
            const auto text = value();
            const auto percent = text ? ParseNumber<int>(*text, 0, 100) : std::nullopt;
            if (!percent) return fail(name + " needs a volume from 0 to 100");
            // --volume is held aside instead of being applied, so the music and effects switches
            // win whatever order they come in.
            if (name == "--volume") volume = percent;
            if (name == "--music-volume") options.musicVolume = percent;
            if (name == "--effects-volume") options.effectsVolume = percent;
        } else if (name == "--replay" || name == "--record" || name == "--state" ||
                   name == "--root") {
            const auto text = value();
            // An empty value such as "--root=" is refused.
            if (!text || text->empty()) return fail(name + " needs a file or folder name");
            const std::string path = Absolute(*text);
            if (name == "--replay") options.replayFile = path;
            if (name == "--record") options.recordFile = path;
            if (name == "--state") options.stateFile = path;
            if (name == "--root") options.root = path;
        } else {
            // Any word that is not a switch fails here as well; the message quotes the argument as
            // typed, including its "=value".
            return fail("unknown switch \"" + arguments[i] + "\"");
        }
    }
    // Mended: the volume switches; the one of music or effects wins over --volume.
    if (!options.musicVolume) options.musicVolume = volume;
    // Fills only the volumes a specific switch left unset. For example, "--music-volume 20
    // --volume 50" gives music 20 and effects 50.
    if (!options.effectsVolume) options.effectsVolume = volume;
    // Compares the two absolute names as strings. An error set here still returns the filled
    // options, which main then refuses.
    if (!options.replayFile.empty() && !options.recordFile.empty() &&
        options.replayFile == options.recordFile)
        result.error = "--record would overwrite the replay being played";
    return result;
}

}  // namespace zorban
