/*
 * Synthesises the launcher's sounds and writes them as WAV files. Every piece follows the same
 * path: a Mix at kSoundRate for a set number of seconds, notes placed by PlayNotes with starts and
 * lengths in beats scaled by a beat duration, an optional echo, then FinishedPcm16 for the 16-bit
 * samples. kPad and kBell are shared by the title music and the logo chime; LogoChime copies kPad
 * so that it can change only the envelope. WriteSound is the one place a file is written.
 */
#include "sounds.h"

#include <stdexcept>
#include <string>

#include "common/synth.h"
#include "common/wav_writer.h"

namespace tools::launcher_data {
namespace {

using tools::synth::FinishedPcm16;
using tools::synth::Mix;
using tools::synth::Note;
using tools::synth::NoteFrequency;
using tools::synth::PlayNotes;
using tools::synth::Tone;
using tools::synth::Waveform;

const Tone kPad{.waveform = Waveform::Saw,
                .volume = 0.18,
                .vibratoRate = 4,
                .vibratoDepth = 0.05,
                .lowpass = 1200,
                .envelope = {.attack = 0.8, .decay = 0.5, .sustain = 0.8, .release = 1.2}};

const Tone kBell{.waveform = Waveform::Sine,
                 .volume = 0.45,
                 .envelope = {.attack = 0.004, .decay = 0.8, .sustain = 0.1, .release = 0.6}};

}  // namespace

// 4 bars of 4 beats at 64 per minute and the chord's fade (15.5 s): pads that rise bar by
// bar under a bell melody, ending on a held chord.
Samples TitleMusic() {
    // At 0.9375 s a beat, 16 beats take 15 s; the mix's 15.5 s leaves room for the last chord's
    // fade.
    constexpr double kBeat = 60.0 / 64;
    Mix mix(kSoundRate, 15.5);
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {57, 61, 64}};
    for (int bar = 0; bar < 4; ++bar) {
        std::vector<Note> chord;
        for (const int midi : chords[bar])
            chord.push_back({bar * 4.0, bar == 3 ? 3.0 : 4.0, midi});
        PlayNotes(mix, chord, kBeat, kPad);
    }
    PlayNotes(mix,
              {{0, 1, 76},
               {1, 1, 79},
               {2, 2, 81},
               {4, 1, 77},
               {5, 1, 76},
               {6, 2, 72},
               {8, 1, 74},
               {9, 1, 79},
               {10, 2, 83},
               {12, 1, 81},
               {12.5, 1, 85},
               {13, 2.5, 88}},
              kBeat, kBell);
    // The bass plays each bar's chord root one octave lower (45 under 57, 41 under 53, 43 under
    // 55). The last note is 3 beats long, like the last chord.
    PlayNotes(mix, {{0, 4, 45}, {4, 4, 41}, {8, 4, 43}, {12, 3, 45}}, kBeat,
              {.waveform = Waveform::Sine,
               .volume = 0.4,
               .envelope = {.attack = 0.3, .decay = 0.5, .sustain = 0.7, .release = 0.8}});
    mix.Echo(kBeat * 0.5, 0.35);
    return FinishedPcm16(mix, 0.75);
}

// Three rising bell strokes and a soft chord under them.
Samples LogoChime() {
    Mix mix(kSoundRate, 3.0);
    // With 0.3 s per beat, the strokes fall at 0, 0.15 and 0.3 s, and the last one is held 0.6 s.
    PlayNotes(mix, {{0, 0.5, 72}, {0.5, 0.5, 76}, {1, 2, 84}}, 0.3, kBell);
    Tone pad = kPad;
    pad.envelope = {.attack = 0.3, .decay = 0.4, .sustain = 0.7, .release = 1.0};
    // The chord is held 4 beats of 0.35 s, which is 1.4 s. With its 1.0 s release it ends by 2.4
    // s, within the 3 s mix.
    PlayNotes(mix, {{0, 4, 60}, {0, 4, 67}, {0, 4, 72}}, 0.35, pad);
    mix.Echo(0.18, 0.3);
    return FinishedPcm16(mix, 0.7);
}

// 16 beats at 100 per minute: a music-box melody over a walking bass, written into a
// looped mix so that the tail of every note continues at the start.
Samples MenuLoop() {
    constexpr double kBeat = 60.0 / 100;
    // The mix lasts 16 x 0.6 = 9.6 s. The final `true` makes it the looped mix the header
    // describes, where sound running past the end continues at the start.
    Mix mix(kSoundRate, 16 * kBeat, true);
    const Tone musicBox{
        .waveform = Waveform::Triangle,
        .volume = 0.45,
        .envelope = {.attack = 0.002, .decay = 0.3, .sustain = 0.2, .release = 0.3}};
    PlayNotes(mix,
              {{0, 1, 72},
               {1, 0.5, 74},
               {1.5, 0.5, 76},
               {2, 1, 79},
               {3, 1, 76},
               {4, 1, 77},
               {5, 1, 76},
               {6, 1, 74},
               {7, 1, 72},
               {8, 1, 69},
               {9, 0.5, 71},
               {9.5, 0.5, 72},
               {10, 1, 74},
               {11, 1, 77},
               {12, 1.5, 76},
               {13.5, 0.5, 74},
               {14, 1, 71},
               {15, 1, 67}},
              kBeat, musicBox);
    // Each bar's chord is played as eight half-beat notes that cycle through its three notes:
    // steps 0..7 take notes 0, 1, 2, 0, 1, 2, 0, 1. For example, bar 1 step 3 falls at beat 5.5
    // and plays chords[1][0] = 53.
    const int chords[4][3] = {{60, 64, 67}, {53, 57, 60}, {57, 60, 64}, {55, 59, 62}};
    std::vector<Note> arpeggio;
    for (int bar = 0; bar < 4; ++bar) {
        for (int step = 0; step < 8; ++step)
            arpeggio.push_back({bar * 4 + step * 0.5, 0.5, chords[bar][step % 3]});
    }
    Tone harp = musicBox;
    // The harp copies the music box's waveform and envelope at about a third of its volume, so the
    // arpeggio sits under the melody.
    harp.volume = 0.16;
    PlayNotes(mix, arpeggio, kBeat, harp);
    PlayNotes(mix,
              {{0, 2, 48},
               {2, 2, 52},
               {4, 2, 41},
               {6, 2, 45},
               {8, 2, 45},
               {10, 2, 48},
               {12, 2, 43},
               {14, 2, 47}},
              kBeat,
              {.waveform = Waveform::Sine,
               .volume = 0.35,
               .envelope = {.attack = 0.02, .decay = 0.4, .sustain = 0.5, .release = 0.3}});
    mix.Echo(kBeat * 0.75, 0.25);
    return FinishedPcm16(mix, 0.7);
}

Samples MenuClick() {
    Mix mix(kSoundRate, 0.12);
    // A 30 ms square-wave sweep falls from 1800 to 1200 Hz. The 0.12 s mix leaves room for the
    // 0.05 s release.
    mix.Add({.waveform = Waveform::Square,
             .frequency = 1800,
             .endFrequency = 1200,
             .duration = 0.03,
             .volume = 0.5,
             .pulseWidth = 0.3,
             .lowpass = 5000,
             .envelope = {.attack = 0.001, .decay = 0.03, .sustain = 0.3, .release = 0.05}},
            0);
    return FinishedPcm16(mix, 0.5);
}

Samples ExitClick() {
    Mix mix(kSoundRate, 0.35);
    const Tone blip{.waveform = Waveform::Triangle,
                    .duration = 0.06,
                    .volume = 0.6,
                    .envelope = {.attack = 0.002, .decay = 0.05, .sustain = 0.4, .release = 0.08}};
    Tone high = blip;
    high.frequency = NoteFrequency(81);
    Tone low = blip;
    low.frequency = NoteFrequency(74);
    // The two blips start 0.1 s apart, the higher note first, so the exit sound falls in pitch.
    mix.Add(high, 0);
    mix.Add(low, 0.1);
    return FinishedPcm16(mix, 0.5);
}

void WriteSound(const std::filesystem::path& path, const Samples& samples) {
    // The parent folders are created first, so a fresh output tree can be written without
    // preparing it.
    std::filesystem::create_directories(path.parent_path());
    std::string error;
    // WriteWav reports failure through `error`, and that message becomes the exception's text.
    if (!tools::WriteWav(path, samples, {.sampleRate = kSoundRate, .channels = 1}, error)) {
        throw std::runtime_error(error);
    }
}

}  // namespace tools::launcher_data
