/*
 * Synthesises the game's sound effects and two music loops as vectors of 16-bit PCM samples. Each
 * generator builds a Mix at kSoundRate and adds tones or note lists at start times in seconds. The
 * loops also add echo. The result goes through FinishedPcm16. SynthesiseSounds calls every
 * generator and pairs each result with its file name and a looping flag. Each effect's mix length
 * covers its latest tone's start plus duration plus release, as the sums below show.
 */
#include "game_data/sounds.h"

#include "common/synth.h"

namespace tools::game_data {
namespace {

using tools::synth::Envelope;
using tools::synth::FinishedPcm16;
using tools::synth::Mix;
using tools::synth::Note;
using tools::synth::NoteFrequency;
using tools::synth::PlayNotes;
using tools::synth::Tone;
using tools::synth::Waveform;

// The volley: a soft, very short tick, since it sounds nine times a second.
std::vector<std::int16_t> ShotSound() {
    // The 0.05 s length covers the tone's 0.03 s plus 0.015 s of release.
    Mix mix(kSoundRate, 0.05);
    mix.Add({.waveform = Waveform::Square,
             .frequency = 1500,
             .endFrequency = 700,
             .duration = 0.03,
             .volume = 0.5,
             .pulseWidth = 0.25,
             .lowpass = 4000,
             .envelope = {.attack = 0.002, .decay = 0.02, .sustain = 0.4, .release = 0.015}},
            0);
    return FinishedPcm16(mix, 0.3);
}

// A shot striking the enemy: a dry knock.
std::vector<std::int16_t> HitSound() {
    // A noise click and a falling triangle blip start together; the blip's 0.04 s plus 0.02 s
    // release fits the 0.07 s mix.
    Mix mix(kSoundRate, 0.07);
    mix.Add({.waveform = Waveform::Noise,
             .frequency = 9000,
             .duration = 0.02,
             .volume = 0.6,
             .lowpass = 3500,
             .envelope = {.attack = 0.001, .decay = 0.02, .sustain = 0.3, .release = 0.03}},
            0);
    mix.Add({.waveform = Waveform::Triangle,
             .frequency = 900,
             .endFrequency = 350,
             .duration = 0.04,
             .volume = 0.5,
             .envelope = {.attack = 0.002, .decay = 0.03, .sustain = 0.2, .release = 0.02}},
            0);
    return FinishedPcm16(mix, 0.4);
}

// The player being hit: a crackling blast over a falling boom.
std::vector<std::int16_t> BombSound() {
    // The 1.0 s length holds the sine's 0.6 s plus 0.35 s release, the longest layer; both layers
    // fall in frequency together.
    Mix mix(kSoundRate, 1.0);
    mix.Add({.waveform = Waveform::Noise,
             .frequency = 5000,
             .endFrequency = 800,
             .duration = 0.5,
             .volume = 0.8,
             .lowpass = 1800,
             .envelope = {.attack = 0.003, .decay = 0.3, .sustain = 0.3, .release = 0.45}},
            0);
    mix.Add({.waveform = Waveform::Sine,
             .frequency = 140,
             .endFrequency = 35,
             .duration = 0.6,
             .volume = 0.9,
             .envelope = {.attack = 0.005, .decay = 0.2, .sustain = 0.5, .release = 0.35}},
            0);
    return FinishedPcm16(mix, 0.9);
}

// A flat volley leaving the enemy: a short falling blip.
std::vector<std::int16_t> FlatVolleySound() {
    Mix mix(kSoundRate, 0.14);
    mix.Add({.waveform = Waveform::Square,
             .frequency = 1000,
             .endFrequency = 420,
             .duration = 0.08,
             .volume = 0.5,
             .pulseWidth = 0.3,
             .lowpass = 3000,
             .envelope = {.attack = 0.003, .decay = 0.05, .sustain = 0.5, .release = 0.05}},
            0);
    return FinishedPcm16(mix, 0.35);
}

// Shots rising out of the depth: a rushing sweep upwards.
std::vector<std::int16_t> DepthVolleySound() {
    Mix mix(kSoundRate, 0.34);
    mix.Add({.waveform = Waveform::Sine,
             .frequency = 180,
             .endFrequency = 900,
             .duration = 0.25,
             .volume = 0.6,
             .vibratoRate = 18,
             .vibratoDepth = 0.6,
             .envelope = {.attack = 0.02, .decay = 0.1, .sustain = 0.7, .release = 0.08}},
            0);
    // This layer's slower 0.08 s attack lets it swell in under the sine sweep; 0.25 + 0.08 = 0.33
    // s fits the 0.34 s mix.
    mix.Add({.waveform = Waveform::Noise,
             .frequency = 6000,
             .duration = 0.25,
             .volume = 0.3,
             .lowpass = 1500,
             .envelope = {.attack = 0.08, .decay = 0.1, .sustain = 0.6, .release = 0.08}},
            0);
    return FinishedPcm16(mix, 0.45);
}

// A combo running out: two falling chime notes.
std::vector<std::int16_t> ComboEndSound() {
    Mix mix(kSoundRate, 0.5);
    const Envelope chime{.attack = 0.003, .decay = 0.15, .sustain = 0.3, .release = 0.25};
    mix.Add({.waveform = Waveform::Triangle,
             .frequency = NoteFrequency(88),
             .duration = 0.1,
             .volume = 0.5,
             .envelope = chime},
            0);
    // Starts at 0.11 s, just after the first note's 0.1 s, and ends with its release at 0.11 +
    // 0.12 + 0.25 = 0.48 s, inside the 0.5 s mix.
    mix.Add({.waveform = Waveform::Triangle,
             .frequency = NoteFrequency(83),
             .duration = 0.12,
             .volume = 0.5,
             .envelope = chime},
            0.11);
    return FinishedPcm16(mix, 0.5);
}

// The laser: a zap, then a humming beam for as long as it stands.
std::vector<std::int16_t> LaserSound() {
    Mix mix(kSoundRate, 2.1);
    mix.Add({.waveform = Waveform::Sine,
             .frequency = 2400,
             .endFrequency = 300,
             .duration = 0.15,
             .volume = 0.6,
             .envelope = {.attack = 0.002, .decay = 0.05, .sustain = 0.6, .release = 0.05}},
            0);
    // The two hum layers start 0.02 s in, over the zap, and share this envelope and their vibrato
    // so they move together, the square starting at twice the saw's frequency; 0.02 + 1.75 + 0.3 s
    // is 2.07 s, inside the 2.1 s mix.
    const Envelope hum{.attack = 0.05, .decay = 0.2, .sustain = 0.8, .release = 0.3};
    mix.Add({.waveform = Waveform::Saw,
             .frequency = 220,
             .endFrequency = 180,
             .duration = 1.75,
             .volume = 0.35,
             .vibratoRate = 28,
             .vibratoDepth = 0.5,
             .lowpass = 2200,
             .envelope = hum},
            0.02);
    mix.Add({.waveform = Waveform::Square,
             .frequency = 440,
             .endFrequency = 360,
             .duration = 1.75,
             .volume = 0.2,
             .pulseWidth = 0.3,
             .vibratoRate = 28,
             .vibratoDepth = 0.5,
             .lowpass = 3000,
             .envelope = hum},
            0.02);
    return FinishedPcm16(mix, 0.6);
}

// Menu music: a plucked melody in the miyako-bushi scale over arpeggios, 16 beats at
// 96 per minute.
std::vector<std::int16_t> MenuLoop() {
    // One beat is 0.625 s, so the 16-beat loop lasts 10 s.
    constexpr double kBeat = 60.0 / 96;
    Mix mix(kSoundRate, 16 * kBeat, true);
    const Tone koto{.waveform = Waveform::Triangle,
                    .volume = 0.5,
                    .vibratoRate = 5,
                    .vibratoDepth = 0.08,
                    .envelope = {.attack = 0.003, .decay = 0.35, .sustain = 0.15, .release = 0.2}};
    // Each note is {start beat, length in beats, pitch number}; starts and lengths chain without
    // gaps from beat 0 to 16.
    PlayNotes(mix,
              {{0, 1, 76},
               {1, 0.5, 72},
               {1.5, 0.5, 71},
               {2, 1, 69},
               {3, 1, 71},
               {4, 1.5, 72},
               {5.5, 0.5, 71},
               {6, 1, 69},
               {7, 1, 65},
               {8, 1, 64},
               {9, 0.5, 65},
               {9.5, 0.5, 69},
               {10, 1, 71},
               {11, 1, 72},
               {12, 1.5, 76},
               {13.5, 0.5, 77},
               {14, 1, 76},
               {15, 1, 71}},
              kBeat, koto);
    const int chords[4][4] = {
        {52, 59, 64, 59}, {57, 60, 64, 60}, {53, 60, 65, 60}, {52, 59, 64, 59}};
    // Four bars of eight half-beat notes, each bar cycling its four-note chord twice: bar 1, step
    // 5 starts at beat 6.5 with chords[1][1] = 60.
    std::vector<Note> arpeggio;
    for (int bar = 0; bar < 4; ++bar) {
        for (int step = 0; step < 8; ++step) {
            arpeggio.push_back({bar * 4 + step * 0.5, 0.5, chords[bar][step % 4]});
        }
    }
    // The harp reuses the melody's tone at lower volume.
    Tone harp = koto;
    harp.volume = 0.22;
    PlayNotes(mix, arpeggio, kBeat, harp);
    // One sustained sine bass note per 4-beat bar.
    PlayNotes(mix, {{0, 4, 40}, {4, 4, 45}, {8, 4, 41}, {12, 4, 40}}, kBeat,
              {.waveform = Waveform::Sine,
               .volume = 0.35,
               .envelope = {.attack = 0.05, .decay = 0.5, .sustain = 0.6, .release = 0.4}});
    // The first argument is three quarters of a beat, 0.469 s here.
    mix.Echo(kBeat * 0.75, 0.3);
    return FinishedPcm16(mix, 0.7);
}

// Stage music: drums, a driving bass and a lead in the hirajoshi scale, 32 beats at 150
// per minute.
std::vector<std::int16_t> StageLoop() {
    // One beat is 0.4 s, so the 32-beat loop lasts 12.8 s.
    constexpr double kBeat = 60.0 / 150;
    Mix mix(kSoundRate, 32 * kBeat, true);
    const Tone kick{.waveform = Waveform::Sine,
                    .frequency = 150,
                    .endFrequency = 45,
                    .duration = 0.12,
                    .volume = 0.8,
                    .envelope = {.attack = 0.002, .decay = 0.08, .sustain = 0.4, .release = 0.06}};
    const Tone snare{.waveform = Waveform::Noise,
                     .frequency = 11000,
                     .duration = 0.06,
                     .volume = 0.35,
                     .lowpass = 5000,
                     .envelope = {.attack = 0.002, .decay = 0.05, .sustain = 0.3, .release = 0.06}};
    const Tone hat{.waveform = Waveform::Noise,
                   .frequency = 11000,
                   .duration = 0.015,
                   .volume = 0.12,
                   .envelope = {.attack = 0.001, .decay = 0.01, .sustain = 0.3, .release = 0.02}};
    // Each of the 8 four-beat bars gets kicks on beats 0, 1.5 and 2, snares on 1 and 3, and a hat
    // every half beat.
    for (int bar = 0; bar < 8; ++bar) {
        const double start = bar * 4 * kBeat;
        for (double beat : {0.0, 1.5, 2.0})
            mix.Add(kick, start + beat * kBeat);
        for (double beat : {1.0, 3.0})
            mix.Add(snare, start + beat * kBeat);
        for (int step = 0; step < 8; ++step)
            mix.Add(hat, start + step * 0.5 * kBeat);
    }
    const int roots[8] = {45, 45, 41, 41, 48, 48, 40, 40};
    std::vector<Note> bass;
    for (int bar = 0; bar < 8; ++bar) {
        for (int step = 0; step < 8; ++step) {
            // Eight half-beat notes per bar on the bar's root, raised by 12 on steps 3 and 7: bar
            // 2, step 3 plays 41 + 12 = 53 at beat 9.5.
            bass.push_back({bar * 4 + step * 0.5, 0.5, roots[bar] + (step % 4 == 3 ? 12 : 0)});
        }
    }
    PlayNotes(mix, bass, kBeat,
              {.waveform = Waveform::Square,
               .volume = 0.3,
               .pulseWidth = 0.25,
               .lowpass = 900,
               .envelope = {.attack = 0.004, .decay = 0.08, .sustain = 0.5, .release = 0.04}});
    // The lead's notes chain without gaps from beat 0 to beat 32, the full loop.
    PlayNotes(mix,
              {{0, 0.5, 69},  {0.5, 0.5, 72},  {1, 1, 76},      {2, 0.5, 77},    {2.5, 0.5, 76},
               {3, 1, 72},    {4, 0.5, 71},    {4.5, 0.5, 72},  {5, 0.5, 71},    {5.5, 0.5, 69},
               {6, 2, 64},    {8, 0.5, 65},    {8.5, 0.5, 69},  {9, 1, 72},      {10, 1, 76},
               {11, 1, 77},   {12, 1.5, 76},   {13.5, 0.5, 72}, {14, 1, 71},     {15, 1, 69},
               {16, 1, 81},   {17, 0.5, 77},   {17.5, 0.5, 76}, {18, 1, 72},     {19, 1, 76},
               {20, 0.5, 77}, {20.5, 0.5, 76}, {21, 0.5, 72},   {21.5, 0.5, 71}, {22, 2, 72},
               {24, 0.5, 76}, {24.5, 0.5, 77}, {25, 1, 81},     {26, 0.5, 83},   {26.5, 0.5, 81},
               {27, 1, 77},   {28, 1, 76},     {29, 1, 72},     {30, 1, 71},     {31, 1, 69}},
              kBeat,
              {.waveform = Waveform::Square,
               .volume = 0.25,
               .pulseWidth = 0.35,
               .vibratoRate = 5.5,
               .vibratoDepth = 0.15,
               .lowpass = 3500,
               .envelope = {.attack = 0.01, .decay = 0.1, .sustain = 0.6, .release = 0.08}});
    mix.Echo(kBeat * 0.75, 0.25);
    return FinishedPcm16(mix, 0.8);
}

}  // namespace

// Builds every sound in the listed order; the third field is true only for the two music loops,
// loop.wav and music.wav.
std::vector<Sound> SynthesiseSounds() {
    return {
        {"shot.wav", ShotSound(), false},   {"hit.wav", HitSound(), false},
        {"bomb.wav", BombSound(), false},   {"h2d.wav", FlatVolleySound(), false},
        {"loop.wav", MenuLoop(), true},     {"h3d.wav", DepthVolleySound(), false},
        {"x.wav", ComboEndSound(), false},  {"music.wav", StageLoop(), true},
        {"lazer.wav", LaserSound(), false},
    };
}

}  // namespace tools::game_data
