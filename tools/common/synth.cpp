/*
 * Renders tones sample by sample into a float buffer and turns the result into 16-bit PCM. For
 * each sample, Add works out the pitch with glide and vibrato, the waveform, a one-pole filter and
 * the envelope. It adds the result through Accumulate, which drops samples past the end or wraps
 * them to the start. The noise generator's state belongs to the Mix and advances with every Add,
 * so the same calls in another order give different noise. Echo and Normalize act on the whole
 * buffer, so they come after the Adds; FinishedPcm16 normalises and converts in one step.
 */
#include "common/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Attack rises linearly from 0 to 1, decay falls linearly to sustain, and the level then holds
// until held; release fades linearly from the level reached at held. With the defaults, at t =
// 0.03 the decay has run 0.025 of 0.05 s, giving 1 - 0.2 * 0.5 = 0.9.
double EnvelopeLevel(const Envelope& env, double held, double t) {
    auto heldLevel = [&env](double u) {
        // With a zero attack this branch never runs for u >= 0, so there is no division by zero.
        if (u < env.attack) return u / env.attack;
        u -= env.attack;
        if (u < env.decay) return 1.0 - (1.0 - env.sustain) * (u / env.decay);
        return env.sustain;
    };
    if (t < held) return heldLevel(t);
    // Without a release the tone stops at once at held.
    if (env.release <= 0.0) return 0.0;
    const double fade = 1.0 - (t - held) / env.release;
    return fade > 0.0 ? heldLevel(held) * fade : 0.0;
}

// phase must lie in [0, 1); noise gives 0 here because Add draws it separately.
double PeriodicWave(Waveform waveform, double phase, double pulseWidth) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Triangle:
            // The triangle is -1 at phase 0, +1 at 0.5 and back to -1 at 1.
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Waveform::Square:
            return phase < pulseWidth ? 1.0 : -1.0;
        case Waveform::Saw:
            return 2.0 * phase - 1.0;
        case Waveform::Noise:
            break;
    }
    return 0.0;
}

}  // namespace

double NoteFrequency(double midiNote) {
    // Middle C (60) gives 440 * 2^(-9/12), about 261.63 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

Mix::Mix(int sampleRate, double seconds, bool looped)
    : sampleRate_(sampleRate),
      looped_(looped),
      samples_(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f) {}

float Mix::NextNoise() {
    // A linear congruential step modulo 2^32; the top 24 bits divided by 2^23 give a value in [-1,
    // 1).
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    return static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void Mix::Accumulate(std::size_t index, float value) {
    if (index >= samples_.size()) {
        // The empty check keeps the modulo below from dividing by zero.
        if (!looped_ || samples_.empty()) return;
        index %= samples_.size();
    }
    samples_[index] += value;
}

void Mix::Add(const Tone& tone, double startSeconds) {
    const double rate = sampleRate_;
    const std::size_t start =
        static_cast<std::size_t>(std::lround(std::max(0.0, startSeconds) * rate));
    // The release makes the tone run past duration, so the envelope can fade out.
    const std::size_t length =
        static_cast<std::size_t>(std::ceil((tone.duration + tone.envelope.release) * rate));
    const double glideTarget = tone.endFrequency > 0.0 ? tone.endFrequency : tone.frequency;
    const double filterGain =
        tone.lowpass > 0.0 ? 1.0 - std::exp(-kTwoPi * tone.lowpass / rate) : 1.0;

    double phase = 0.0;
    double filtered = 0.0;
    double noiseValue = NextNoise();
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double progress = tone.duration > 0.0 ? std::min(1.0, t / tone.duration) : 1.0;
        // Exponential glide: halfway through, a glide from 440 to 880 Hz is at about 622 Hz. After
        // duration, progress stays 1 and the pitch stays at the target.
        double frequency = tone.frequency * std::pow(glideTarget / tone.frequency, progress);
        if (tone.vibratoDepth != 0.0) {
            frequency *=
                std::pow(2.0, tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t) / 12.0);
        }
        phase += frequency / rate;
        double raw;
        if (tone.waveform == Waveform::Noise) {
            // A new noise value is drawn each time the phase wraps, that is, frequency times per
            // second.
            if (phase >= 1.0) noiseValue = NextNoise();
            raw = noiseValue;
        } else {
            raw = PeriodicWave(tone.waveform, phase - std::floor(phase), tone.pulseWidth);
        }
        phase -= std::floor(phase);
        // With no lowpass the gain is 1, so filtered equals raw.
        filtered += filterGain * (raw - filtered);
        const double level = EnvelopeLevel(tone.envelope, tone.duration, t);
        Accumulate(start + n, static_cast<float>(filtered * level * tone.volume));
    }
}

void Mix::Echo(double delaySeconds, double feedback) {
    const std::size_t delay = static_cast<std::size_t>(std::lround(delaySeconds * sampleRate_));
    if (delay == 0 || samples_.empty() || feedback <= 0.0) return;
    // Echoes are copies of the dry mix, not of earlier echoes. With feedback 0.5 there are six
    // repeats, from 0.5 down to 0.015625, before 0.0078 ends the loop.
    const std::vector<float> dry = samples_;
    double gain = feedback;
    for (std::size_t shift = delay; gain > 0.01; shift += delay, gain *= feedback) {
        if (!looped_ && shift >= dry.size()) break;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            Accumulate(i + shift, static_cast<float>(dry[i] * gain));
        }
    }
}

void Mix::Normalize(double peak) {
    float loudest = 0.0f;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    // A silent mix is left as it is instead of dividing by zero.
    if (loudest == 0.0f) return;
    const float scale = static_cast<float>(peak) / loudest;
    for (float& s : samples_)
        s *= scale;
}

std::vector<std::int16_t> Mix::ToPcm16() const {
    std::vector<std::int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [](float s) {
        // Clamping first keeps the value in the int16 range; -1 maps to -32767.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        return static_cast<std::int16_t>(value);
    });
    return pcm;
}

// voice is taken by value, so setting its pitch and length changes only this copy.
void PlayNotes(Mix& mix, const std::vector<Note>& notes, double secondsPerBeat, Tone voice) {
    for (const Note& note : notes) {
        voice.frequency = NoteFrequency(note.midi);
        voice.duration = note.beats * secondsPerBeat * 0.9;
        mix.Add(voice, note.beat * secondsPerBeat);
    }
}

std::vector<std::int16_t> FinishedPcm16(Mix& mix, double peak) {
    mix.Normalize(peak);
    return mix.ToPcm16();
}

}  // namespace tools::synth
