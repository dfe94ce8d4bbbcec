// A small additive synthesiser for the generated demo sounds: tones with an envelope,
// pitch glide, vibrato and a low-pass filter, mixed into a mono buffer that can wrap
// around, so that music written into it loops without a seam. Deterministic: the noise
// comes from a fixed generator, so the same calls give the same samples.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tools::synth {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// Times in seconds; `sustain` is a level 0..1 of the tone's volume.
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.8;
    double release = 0.05;
};

struct Tone {
    Waveform waveform = Waveform::Sine;
    double frequency = 440.0;   // Hz at the start; for noise, how often a new value is drawn
    double endFrequency = 0.0;  // Hz reached at the end of `duration` (exponential glide); 0: none
    double duration = 0.1;      // seconds held before the release begins
    double volume = 0.5;        // peak amplitude, 1 = full scale
    double pulseWidth = 0.5;    // square wave: the share of a period spent high
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // semitones either way
    double lowpass = 0.0;       // cut-off of a one-pole low-pass filter in Hz; 0: no filter
    Envelope envelope;
};

// Equal temperament, MIDI numbering: 69 is A4 = 440 Hz, 60 is middle C.
double NoteFrequency(double midiNote);

class Mix {
  public:
    // `looped`: a tone running past the end continues at the start, so that the buffer
    // played over and over has no break; otherwise the tail past the end is cut.
    Mix(int sampleRate, double seconds, bool looped = false);

    int SampleRate() const { return sampleRate_; }
    std::span<const float> Samples() const { return samples_; }

    void Add(const Tone& tone, double startSeconds);
    // Repeats of the whole mix `delaySeconds` apart, each `feedback` times the previous.
    void Echo(double delaySeconds, double feedback);
    // Scales the mix so that its loudest sample is `peak` (1 = full scale).
    void Normalize(double peak);
    // 16-bit samples; anything beyond full scale is clipped.
    std::vector<std::int16_t> ToPcm16() const;

  private:
    float NextNoise();
    void Accumulate(std::size_t index, float value);

    int sampleRate_;
    bool looped_;
    std::vector<float> samples_;
    std::uint32_t noiseState_ = 0x2545F491u;
};

// One note of a melody: where it starts and how long it lasts, in beats.
struct Note {
    double beat;
    double beats;
    int midi;
};

// Plays the notes with `voice` at their pitches, each held for 90 % of its length so that
// repeated notes stay apart.
void PlayNotes(Mix& mix, const std::vector<Note>& notes, double secondsPerBeat, Tone voice);

// The finished sound: the mix scaled to `peak`, as 16-bit samples.
std::vector<std::int16_t> FinishedPcm16(Mix& mix, double peak);

}  // namespace tools::synth
