/*
 * Start opens the wave mapper's input and queues one buffer, which the system then fills without
 * any callback. Stop halts the device, takes the buffer back and turns what arrived into float
 * samples. The open device lives in m_device between the two calls, so a null m_device means that
 * nothing is recording. Start and the destructor both go through Stop first, which discards a
 * recording still in progress.
 */
#include "platform/win32/Win32SoundRecorder.h"

#include "platform/common/Pcm16.h"

// windows.h brings the wave input's declarations (mmsystem.h), which need its types first.
#include <windows.h>

namespace platform::win32 {

namespace {

// Sizes the only buffer queued: 16000 samples x 2 bytes x 60 s is 1,920,000 bytes, and sound after
// that is not kept.
constexpr DWORD kLongestSeconds = 60;

} // namespace

// The system works with Header and Buffer in place while they are queued, so the object stays at
// one heap address until the header is unprepared.
struct Win32SoundRecorder::Device {
    HWAVEIN Handle = nullptr;
    WAVEHDR Header{};
    std::vector<char> Buffer;
};

Win32SoundRecorder::Win32SoundRecorder() = default;

Win32SoundRecorder::~Win32SoundRecorder() {
    Stop();
}

bool Win32SoundRecorder::Available() const {
    return waveInGetNumDevs() > 0;
}

bool Win32SoundRecorder::Start() {
    Stop();
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = kRate * 2;
    auto device = std::make_unique<Device>();
    if (waveInOpen(&device->Handle, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        return false;
    device->Buffer.resize(static_cast<size_t>(kRate) * 2 * kLongestSeconds);
    device->Header.lpData = device->Buffer.data();
    device->Header.dwBufferLength = static_cast<DWORD>(device->Buffer.size());
    // The chain ends at the first failure. Reset, unprepare and close then run in that order,
    // because the local device and its buffer are freed on return.
    if (waveInPrepareHeader(device->Handle, &device->Header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR ||
        waveInAddBuffer(device->Handle, &device->Header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR ||
        waveInStart(device->Handle) != MMSYSERR_NOERROR) {
        waveInReset(device->Handle);
        waveInUnprepareHeader(device->Handle, &device->Header, sizeof(WAVEHDR));
        waveInClose(device->Handle);
        return false;
    }
    m_device = std::move(device);
    return true;
}

std::vector<float> Win32SoundRecorder::Stop() {
    if (!m_device)
        return {};
    waveInStop(m_device->Handle);
    // Reset hands the buffer back, marked done, with what was recorded so far.
    waveInReset(m_device->Handle);
    waveInUnprepareHeader(m_device->Handle, &m_device->Header, sizeof(WAVEHDR));
    waveInClose(m_device->Handle);
    // dwBytesRecorded bounds the conversion, not the buffer's size: one second of speech is 32000
    // bytes, hence 16000 samples.
    std::vector<float> samples =
        common::SamplesOfPcm16(m_device->Buffer.data(), m_device->Header.dwBytesRecorded);
    m_device.reset();
    return samples;
}

} // namespace platform::win32
