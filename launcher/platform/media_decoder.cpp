/*
 * Opens a WAV or AVI file, from a path or from bytes in memory, and decodes it step by step into
 * 16-bit interleaved sound and timed RGB32 pictures. MediaDecoder hands all work to its State,
 * which holds the demuxer, the two decoders, the resampler and the scaler. OpenInput first trusts
 * the stream headers and probes the file only when they leave a decoder or the length open.
 * DecodeNext reads one packet, and Decode passes every frame it yields to ConvertAudio or
 * ConvertVideo. Sound is decoded only after EnableAudio has set the output format. Seek flushes
 * the decoders and arms the trimming that drops sound and pictures lying before the target.
 */
#include "platform/media_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace miramu {

namespace {

// Mended: bounds that keep a corrupt header from making the decoder allocate without limit.
constexpr int kMaxPictureSide = 4096;
// A source sample rate outside this range makes PrepareResampler refuse the frame, so its sound is
// skipped.
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 768000;
// The channel count gets the same treatment: a frame with more channels than this is skipped.
constexpr int kMaxChannels = 32;
// Size of the read buffer given to the I/O context for input in memory; after that the library
// owns it, and State's destructor frees it through io->buffer.
constexpr int kIoBufferSize = 32768;
// No single allocation of the library may be larger: chunk sizes in a corrupt header
// otherwise become allocations of gigabytes.
constexpr std::size_t kMaxLibraryAllocation = std::size_t{128} << 20;
// Picture duration used until Measure finds a usable frame rate (40 ms is 25 pictures per second);
// also the step used to date pictures that carry no timestamp.
constexpr std::int64_t kDefaultFrameMs = 40;

// Turns a library error code into readable text; the constructors throw this text as the reason.
std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Read cursor over the caller's bytes. Offset stays within 0 ... size, because SeekMemory rejects
// targets outside that range and ReadMemory only advances by what remains.
struct MemoryInput {
    std::span<const std::uint8_t> bytes;
    std::int64_t offset = 0;
};

// Read callback. It copies up to `size` bytes from the cursor and advances it; e.g. with 100 bytes
// and offset 90, a request for 32 returns 10, and the next call returns AVERROR_EOF.
int ReadMemory(void* opaque, std::uint8_t* buffer, int size) {
    auto* input = static_cast<MemoryInput*>(opaque);
    const auto left = static_cast<std::int64_t>(input->bytes.size()) - input->offset;
    if (left <= 0) return AVERROR_EOF;
    const int count = static_cast<int>(std::min<std::int64_t>(left, size));
    std::memcpy(buffer, input->bytes.data() + input->offset, count);
    input->offset += count;
    return count;
}

// Seek callback. AVSEEK_SIZE asks only for the total size. AVSEEK_FORCE is only a hint, so it is
// masked off before the origin is chosen.
std::int64_t SeekMemory(void* opaque, std::int64_t offset, int whence) {
    auto* input = static_cast<MemoryInput*>(opaque);
    const auto size = static_cast<std::int64_t>(input->bytes.size());
    if (whence == AVSEEK_SIZE) return size;
    whence &= ~AVSEEK_FORCE;
    std::int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = input->offset;
    } else if (whence == SEEK_END) {
        base = size;
    } else if (whence != SEEK_SET) {
        return AVERROR(EINVAL);
    }
    // The target base + offset must land in 0 ... size, where size itself is the end of the data;
    // e.g. size 100 and SEEK_CUR at 30 allow offsets -30 ... 70.
    if (offset < -base || offset > size - base) return AVERROR(EINVAL);
    input->offset = base + offset;
    return input->offset;
}

// Converts a timestamp in `timeBase` units to milliseconds. It returns -1, which callers treat as
// unknown, when there is no timestamp or the base is not positive; e.g. 90000 at 1/90000 gives
// 1000.
std::int64_t ToMs(std::int64_t value, AVRational timeBase) {
    if (value == AV_NOPTS_VALUE || timeBase.num <= 0 || timeBase.den <= 0) return -1;
    return av_rescale_q(value, timeBase, AVRational{1, 1000});
}

// Finds, configures and opens a decoder for the stream; it returns null if any step fails and
// frees the partly built context. Setting pkt_timebase puts frame timestamps in the stream's time
// base, the base ConvertAudio and ConvertVideo use to read them.
AVCodecContext* OpenCodec(const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return nullptr;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (!context) return nullptr;
    if (avcodec_parameters_to_context(context, stream->codecpar) < 0 ||
        avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        return nullptr;
    }
    context->pkt_timebase = stream->time_base;
    return context;
}

// The scaler's vector code writes up to a few dozen bytes past the end of a row, so each
// row of a picture it fills is padded to a whole block, and the buffer has a spare block.
QImage PaddedPicture(int width, int height) {
    constexpr qsizetype kBlock = 64;
    // Row length rounded up to a multiple of 64 bytes; e.g. width 100 is 400 bytes, padded to 448.
    const qsizetype stride = (qsizetype{width} * 4 + kBlock - 1) / kBlock * kBlock;
    void* pixels = av_malloc(static_cast<std::size_t>(stride * height + kBlock));
    if (!pixels) return {};
    // The image owns the buffer: av_free runs on it when the last copy of the QImage is released.
    return QImage(static_cast<uchar*>(pixels), width, height, stride, QImage::Format_RGB32, av_free,
                  pixels);
}

// Checked on the stream header before a decoder opens and again on every decoded frame, since a
// frame may report another size.
bool PictureSizeUsable(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

}  // namespace

// All library objects and decoding progress behind MediaDecoder. state_ is fully built before
// OpenInput runs, so if a constructor throws, this destructor still frees whatever was allocated.
struct MediaDecoder::State {
    MemoryInput memory;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    // Both stay -1 when the file has no such stream or its decoder could not be opened; DecodeNext
    // routes packets by comparing against these.
    int audioStream = -1;
    int videoStream = -1;
    AVCodecContext* audioCodec = nullptr;
    AVCodecContext* videoCodec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;

    // Set by EnableAudio; while false, audio packets are released without being decoded.
    bool audioEnabled = false;
    MediaAudioFormat audioFormat;
    SwrContext* resampler = nullptr;
    // The input the current resampler was built for; PrepareResampler reuses it while frames keep
    // this layout, format and rate.
    AVChannelLayout resamplerLayout{};
    int resamplerFormat = -1;
    int resamplerRate = 0;
    SwsContext* scaler = nullptr;

    std::int64_t lengthMs = 0;
    std::int64_t frameMs = kDefaultFrameMs;
    // Time of the last picture seen; the next picture is dated from it when that picture has no
    // timestamp.
    std::int64_t lastPictureMs = 0;
    bool inputDone = false;
    // After a seek: pictures ending before this are dropped, and the first sound frame
    // tells how many samples before it to drop.
    std::int64_t seekTargetMs = 0;
    bool trimPending = false;
    // Output sample frames, at the output rate, still to be cut from the front of the sound after
    // a seek.
    std::int64_t samplesToDrop = 0;

    ~State();
    void OpenInput(const std::string& url);
    bool OpenStreams();
    void CloseStreams();
    bool Measure();
    void Decode(AVCodecContext* codec, const AVPacket* input, MediaDecodedChunk& chunk);
    void ReceiveAll(AVCodecContext* codec, MediaDecodedChunk& chunk);
    bool PrepareResampler(const AVFrame& source);
    void AppendSamples(const std::uint8_t** input, int inputCount, MediaDecodedChunk& chunk);
    void ConvertAudio(const AVFrame& source, MediaDecodedChunk& chunk);
    void ConvertVideo(const AVFrame& source, MediaDecodedChunk& chunk);
    void ResetConverters();
};

// The format context is closed before the I/O context it reads through. The I/O buffer is freed
// through io->buffer because the library may have replaced the buffer allocated in the
// constructor.
MediaDecoder::State::~State() {
    ResetConverters();
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&audioCodec);
    avcodec_free_context(&videoCodec);
    avformat_close_input(&format);
    if (io) {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
}

// Opens the demuxer on `url`, or on the memory I/O context when one is set, then opens the
// decoders and measures the length. Any failure throws std::runtime_error with the reason.
void MediaDecoder::State::OpenInput(const std::string& url) {
    // Bad files are reported through our own errors; the library's own chatter stays quiet.
    av_log_set_level(AV_LOG_QUIET);
    // The allocation limit is a process-wide setting of the library, so it also applies to its
    // other uses in the same process.
    av_max_alloc(kMaxLibraryAllocation);
    format = avformat_alloc_context();
    packet = av_packet_alloc();
    frame = av_frame_alloc();
    if (!format || !packet || !frame) throw std::runtime_error("out of memory");
    if (io) {
        // With CUSTOM_IO set, avformat_close_input leaves this I/O context alone; State's
        // destructor frees it.
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
    }
    // Only the two formats the launcher plays, and only local files: a file of the data
    // set must not be able to make the demuxer fetch other files or network addresses.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "wav,avi", 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int result = avformat_open_input(&format, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    // On failure avformat_open_input frees the format context and sets the pointer to null, so the
    // destructor's close then has nothing to do.
    if (result < 0) throw std::runtime_error(ErrorText(result));
    // The headers of WAV and AVI files describe their streams: the slower analysis of the
    // file's first seconds runs only where a header leaves something open.
    if (!OpenStreams() || !Measure()) {
        // Decoders from the first attempt are freed before probing, because OpenStreams assigns
        // new contexts over the old pointers.
        CloseStreams();
        const int info = avformat_find_stream_info(format, nullptr);
        if (info < 0) throw std::runtime_error(ErrorText(info));
        // The second attempt's results are accepted as they are: the file is kept if one decoder
        // opened, even when the length is still unknown and so becomes 0.
        OpenStreams();
        Measure();
    }
    if (!audioCodec && !videoCodec) {
        throw std::runtime_error("no sound or pictures that can be decoded");
    }
}

// True when every stream found could be opened and there is something to play.
bool MediaDecoder::State::OpenStreams() {
    // Becomes false when a stream exists but its decoder cannot be opened, which signals that
    // probing may fill in missing parameters.
    bool complete = true;
    audioStream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audioStream >= 0) {
        audioCodec = OpenCodec(format->streams[audioStream]);
        complete = audioCodec != nullptr;
    }
    // audioStream is kept at -1 whenever there is no decoder, so no packet is ever routed to a
    // null codec.
    if (!audioCodec) audioStream = -1;

    videoStream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoStream >= 0) {
        const AVStream* stream = format->streams[videoStream];
        // A still image attached as cover art is not a film: it is ignored and does not count
        // against completeness.
        if (!(stream->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            // An unknown or oversized size leaves videoCodec null and marks the result incomplete,
            // which triggers the probe. If the size stays unusable after probing, the file plays
            // as sound only.
            if (PictureSizeUsable(stream->codecpar->width, stream->codecpar->height)) {
                videoCodec = OpenCodec(stream);
            }
            complete = complete && videoCodec != nullptr;
        }
    }
    if (!videoCodec) videoStream = -1;
    return complete && (audioCodec || videoCodec);
}

void MediaDecoder::State::CloseStreams() {
    avcodec_free_context(&audioCodec);
    avcodec_free_context(&videoCodec);
    audioStream = -1;
    videoStream = -1;
}

// True when the streams' headers give the length.
bool MediaDecoder::State::Measure() {
    // Length is the longest duration found in the stream headers, e.g. audio 2500 ms and video
    // 2480 ms give 2500. Only when neither stream has one does it fall back to the container's
    // duration, given in AV_TIME_BASE units.
    std::int64_t longest = -1;
    for (const int index : {audioStream, videoStream}) {
        if (index < 0) continue;
        const AVStream* stream = format->streams[index];
        longest = std::max(longest, ToMs(stream->duration, stream->time_base));
    }
    const bool fromHeaders = longest >= 0;
    if (!fromHeaders) longest = ToMs(format->duration, AVRational{1, AV_TIME_BASE});
    lengthMs = std::max<std::int64_t>(longest, 0);

    if (videoStream >= 0) {
        const AVStream* stream = format->streams[videoStream];
        // The frame rate comes from the average rate, then the base rate, then the inverse time
        // base. E.g. 30000/1001 gives 1000*1001/30000, rounded to 33 ms, and the result is held
        // within 1 ... 1000.
        AVRational rate = stream->avg_frame_rate;
        if (rate.num <= 0 || rate.den <= 0) rate = stream->r_frame_rate;
        // In an AVI file one tick of the picture stream is one picture.
        if (rate.num <= 0 || rate.den <= 0) rate = av_inv_q(stream->time_base);
        if (rate.num > 0 && rate.den > 0) {
            frameMs = std::clamp<std::int64_t>(av_rescale(1000, rate.den, rate.num), 1, 1000);
        }
    }
    return fromHeaders;
}

void MediaDecoder::State::Decode(AVCodecContext* codec, const AVPacket* input,
                                 MediaDecodedChunk& chunk) {
    // A packet the decoder rejects is skipped; what it already decoded still counts.
    if (avcodec_send_packet(codec, input) == AVERROR(EAGAIN)) {
        // When the decoder is full (EAGAIN), it is emptied first and the same packet is sent once
        // more, so the packet is not dropped while output is pending.
        ReceiveAll(codec, chunk);
        avcodec_send_packet(codec, input);
    }
    ReceiveAll(codec, chunk);
}

void MediaDecoder::State::ReceiveAll(AVCodecContext* codec, MediaDecodedChunk& chunk) {
    // Reads until the decoder wants more input or is drained. Each frame goes to the converter of
    // its codec and is released before the next is received, because the single AVFrame is reused.
    while (avcodec_receive_frame(codec, frame) >= 0) {
        if (codec == audioCodec) {
            ConvertAudio(*frame, chunk);
        } else {
            ConvertVideo(*frame, chunk);
        }
        av_frame_unref(frame);
    }
}

// Ensures a resampler exists for this frame's layout, format and rate, converting to interleaved
// S16 in the enabled output format. False means the frame cannot be converted, so its sound is
// skipped.
bool MediaDecoder::State::PrepareResampler(const AVFrame& source) {
    const int channels = source.ch_layout.nb_channels;
    if (source.sample_rate < kMinSampleRate || source.sample_rate > kMaxSampleRate ||
        channels < 1 || channels > kMaxChannels) {
        return false;
    }
    AVChannelLayout layout{};
    // A layout that gives only a channel count gets the default layout for that count, so it can
    // be compared and handed to the resampler.
    if (source.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&layout, channels);
    } else if (av_channel_layout_copy(&layout, &source.ch_layout) < 0) {
        return false;
    }
    // Unchanged input reuses the resampler, which keeps the samples and filter state it carries
    // from one frame to the next.
    if (resampler && resamplerFormat == source.format && resamplerRate == source.sample_rate &&
        av_channel_layout_compare(&layout, &resamplerLayout) == 0) {
        av_channel_layout_uninit(&layout);
        return true;
    }
    // Changed input discards the old resampler along with any samples it still held.
    ResetConverters();
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, audioFormat.channels);
    const int result = swr_alloc_set_opts2(
        &resampler, &outLayout, AV_SAMPLE_FMT_S16, audioFormat.sampleRate, &layout,
        static_cast<AVSampleFormat>(source.format), source.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&outLayout);
    if (result < 0 || swr_init(resampler) < 0) {
        swr_free(&resampler);
        av_channel_layout_uninit(&layout);
        return false;
    }
    // `layout` is handed over to resamplerLayout without being released here; ResetConverters
    // frees it later.
    resamplerLayout = layout;
    resamplerFormat = source.format;
    resamplerRate = source.sample_rate;
    return true;
}

// Converts `inputCount` frames onto the end of chunk.samples; a null input with count 0 flushes
// the resampler instead. The vector first grows to the resampler's upper bound, then is cut to
// what was produced, and any pending seek trim comes off the front. E.g. capacity 1200, produced
// 1024, samplesToDrop 300 and 2 channels leave 724 frames (1448 values), and samplesToDrop becomes
// 0.
void MediaDecoder::State::AppendSamples(const std::uint8_t** input, int inputCount,
                                        MediaDecodedChunk& chunk) {
    const int capacity = swr_get_out_samples(resampler, inputCount);
    if (capacity <= 0) return;
    const int channels = audioFormat.channels;
    const std::size_t start = chunk.samples.size();
    chunk.samples.resize(start + static_cast<std::size_t>(capacity) * channels);
    std::uint8_t* output = reinterpret_cast<std::uint8_t*>(chunk.samples.data() + start);
    const int produced = swr_convert(resampler, &output, capacity, input, inputCount);
    // A negative result from swr_convert counts as nothing produced.
    const int kept = std::max(produced, 0);
    const int dropped = static_cast<int>(std::min<std::int64_t>(samplesToDrop, kept));
    samplesToDrop -= dropped;
    auto first = chunk.samples.begin() + static_cast<std::ptrdiff_t>(start);
    // The unused tail is erased first: it lies after `first`, so `first` stays valid, and the
    // tail's offset is still measured from the unshifted start.
    chunk.samples.erase(first + static_cast<std::ptrdiff_t>(kept) * channels, chunk.samples.end());
    chunk.samples.erase(first, first + static_cast<std::ptrdiff_t>(dropped) * channels);
}

void MediaDecoder::State::ConvertAudio(const AVFrame& source, MediaDecodedChunk& chunk) {
    if (!PrepareResampler(source)) return;
    // Only the first sound frame after a seek decides the trim. The demuxer lands at or before the
    // target, so the gap to the target becomes output samples to drop; e.g. a frame at 950 ms, a
    // target of 1000 ms and 44100 Hz give 2205.
    if (trimPending) {
        trimPending = false;
        const AVRational timeBase = format->streams[audioStream]->time_base;
        const std::int64_t startMs = ToMs(source.best_effort_timestamp, timeBase);
        // An unknown timestamp, or a frame already at or past the target, drops nothing.
        if (startMs >= 0 && startMs < seekTargetMs) {
            samplesToDrop = av_rescale(seekTargetMs - startMs, audioFormat.sampleRate, 1000);
        }
    }
    AppendSamples(const_cast<const std::uint8_t**>(source.extended_data), source.nb_samples, chunk);
}

void MediaDecoder::State::ConvertVideo(const AVFrame& source, MediaDecodedChunk& chunk) {
    const std::int64_t stamped =
        ToMs(source.best_effort_timestamp, format->streams[videoStream]->time_base);
    // Seek seeds lastPictureMs with the target, so an undated first picture after a seek counts as
    // one frame duration past it.
    const std::int64_t ms = stamped >= 0 ? stamped : lastPictureMs + frameMs;
    lastPictureMs = ms;
    // A picture whose display ends at or before the seek target is dropped; e.g. with target 1000
    // and 40 ms pictures, 960 is dropped and 980 is kept.
    if (ms + frameMs <= seekTargetMs) return;
    if (!PictureSizeUsable(source.width, source.height) || source.format < 0) return;
    // The cached scaler is reused while the size and pixel format stay the same and rebuilt
    // otherwise. Output size equals input size; only the pixel format changes.
    scaler = sws_getCachedContext(
        scaler, source.width, source.height, static_cast<AVPixelFormat>(source.format),
        source.width, source.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return;
    // Each picture gets a fresh buffer, since each image leaves with the chunk and may outlive the
    // next conversion.
    QImage image = PaddedPicture(source.width, source.height);
    if (image.isNull()) return;
    std::uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler, source.data, source.linesize, 0, source.height, planes, strides);
    chunk.frames.push_back({ms, std::move(image)});
}

// Frees only the resampler and its layout; the scaler stays because sws_getCachedContext renews it
// when needed. EnableAudio and Seek call this so that samples buffered for the old format or
// position never come out afterwards.
void MediaDecoder::State::ResetConverters() {
    swr_free(&resampler);
    av_channel_layout_uninit(&resamplerLayout);
    resamplerFormat = -1;
    resamplerRate = 0;
}

MediaDecoder::MediaDecoder(const std::string& path) : state_(std::make_unique<State>()) {
    // The explicit protocol keeps a name containing ':' from being read as an address.
    state_->OpenInput("file:" + path);
}

// Reads through an I/O context over the caller's bytes, with read and seek callbacks and no
// writing.
MediaDecoder::MediaDecoder(std::span<const std::uint8_t> bytes)
    : state_(std::make_unique<State>()) {
    state_->memory.bytes = bytes;
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    if (!buffer) throw std::runtime_error("out of memory");
    state_->io = avio_alloc_context(buffer, kIoBufferSize, 0, &state_->memory, ReadMemory, nullptr,
                                    SeekMemory);
    if (!state_->io) {
        // Until avio_alloc_context succeeds, the buffer is still ours to free.
        av_free(buffer);
        throw std::runtime_error("out of memory");
    }
    // The empty url means the demuxer reads only through the I/O context that OpenInput attaches.
    state_->OpenInput("");
}

MediaDecoder::~MediaDecoder() = default;

bool MediaDecoder::HasAudio() const {
    return state_->audioCodec != nullptr;
}

bool MediaDecoder::HasVideo() const {
    return state_->videoCodec != nullptr;
}

// Dimensions come from the opened decoder and may differ from those of later frames; empty when
// there are no pictures.
QSize MediaDecoder::VideoSize() const {
    if (!state_->videoCodec) return {};
    return {state_->videoCodec->width, state_->videoCodec->height};
}

std::int64_t MediaDecoder::LengthMs() const {
    return state_->lengthMs;
}

std::int64_t MediaDecoder::FrameDurationMs() const {
    return state_->frameMs;
}

void MediaDecoder::EnableAudio(MediaAudioFormat format) {
    State& s = *state_;
    // Audio stays disabled without an audio decoder, or for a format with no channels or no rate;
    // the format is stored either way. The reset makes the next frame build a resampler for this
    // output.
    s.audioEnabled = s.audioCodec != nullptr && format.channels > 0 && format.sampleRate > 0;
    s.audioFormat = format;
    s.ResetConverters();
}

void MediaDecoder::Seek(std::int64_t ms) {
    State& s = *state_;
    const std::int64_t target = std::max<std::int64_t>(ms, 0);
    // Stream index -1 makes the seek use AV_TIME_BASE units; e.g. 1500 ms becomes 1500000.
    const std::int64_t stamp = av_rescale(target, AV_TIME_BASE, 1000);
    // Asks for a position at or before the target (max_ts equals the target). If that fails, the
    // older seek call is tried, also going backwards.
    int result = avformat_seek_file(s.format, -1, INT64_MIN, stamp, stamp, 0);
    if (result < 0) result = av_seek_frame(s.format, -1, stamp, AVSEEK_FLAG_BACKWARD);
    // The decoders are flushed whether or not the seek worked, so no frame from the old position
    // comes out.
    for (AVCodecContext* codec : {s.audioCodec, s.videoCodec}) {
        if (codec) avcodec_flush_buffers(codec);
    }
    s.ResetConverters();
    // A failed seek ends decoding: DecodeNext yields nothing more until a later seek succeeds.
    s.inputDone = result < 0;
    s.seekTargetMs = target;
    s.trimPending = true;
    s.samplesToDrop = 0;
    s.lastPictureMs = target;
}

void MediaDecoder::DecodeNext(MediaDecodedChunk& chunk) {
    State& s = *state_;
    if (s.inputDone) return;
    if (av_read_frame(s.format, s.packet) < 0) {
        // End of input (a read error ends it too): drain what the decoders still hold.
        if (s.audioEnabled) s.Decode(s.audioCodec, nullptr, chunk);
        if (s.videoCodec) s.Decode(s.videoCodec, nullptr, chunk);
        // Flushes the samples the resampler still holds into the chunk; a pending seek trim
        // applies to them too.
        if (s.resampler) s.AppendSamples(nullptr, 0, chunk);
        s.inputDone = true;
        return;
    }
    // Packets of other streams, and audio packets while audio is disabled, are released without
    // being decoded.
    if (s.packet->stream_index == s.audioStream && s.audioEnabled) {
        s.Decode(s.audioCodec, s.packet, chunk);
    } else if (s.packet->stream_index == s.videoStream) {
        s.Decode(s.videoCodec, s.packet, chunk);
    }
    av_packet_unref(s.packet);
}

bool MediaDecoder::AtEnd() const {
    return state_->inputDone;
}

}  // namespace miramu
