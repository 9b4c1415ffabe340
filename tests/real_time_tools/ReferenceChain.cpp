/*
 * Turns two channel arrays into output a quarter-frame at a time. Each step reads a windowed
 * 4096-sample frame per channel from a moving position, transforms it and splits it into
 * magnitudes and phases. It may then damp bins by how the two channels compare, and may rebuild
 * the phases vocoder-style. An inverse transform and a four-way overlap-add follow, and the
 * position moves on. Overlap tails, phase estimates, transient counts, the histogram and
 * vocoderRan_ carry from one step to the next, so steps must run in order on one chain.
 */
#include "ReferenceChain.h"

#include <cmath>

namespace chain_test {

namespace {

// N is the frame length, H the bin count, and Q both the output per step and the offset of the
// vocoder's earlier frame.
constexpr int N = 4096;
constexpr int H = N / 2;
constexpr int Q = N / 4;
constexpr double chainPi = 3.14159265;
constexpr double chainTwoPi = 6.2831853;
constexpr float toTransformScale = 32767.0f;
// Equals 1/32768, so scaling by toTransformScale and back returns 32767/32768 of the input, not
// exactly it.
constexpr float fromTransformScale = 3.0517578125e-5f;

// Indices outside [0, length) read as silence. Frames that run past either end are zero-padded, as
// is the earlier frame at position 0, whose j - Q is negative.
float sampleAt(const float* data, long long length, long long index)
{
    return (index >= 0 && index < length) ? data[index] : 0.0f;
}

// Wraps a phase into [-pi, pi). For example, 4.0 gives floor(0.637 + 0.5) = 1, so 4.0 - 2pi =
// -2.283.
float principalAngle(float phase)
{
    const double twoPi = 2.0 * 3.14159265358979323846;
    const double value = double(phase);
    return float(value - twoPi * std::floor(value / twoPi + 0.5));
}

} // namespace

// Keeps the channel pointers without copying, so both arrays must outlive the chain; every buffer
// is sized here and step writes into them at these fixed sizes.
ReferenceChain::ReferenceChain(const float* left, const float* right, int frames, int position)
    : m_left(left), m_right(right), m_length(frames), m_position(position), m_fft(N)
{
    for (Buffer* b : {&m_window, &m_frameL, &m_frameR, &m_previousFrameL, &m_previousFrameR, &m_spectrumL,
                      &m_spectrumR, &m_processedL, &m_processedR})
        b->assign(N, 0.0f);
    for (Buffer* b :
         {&m_magL, &m_magR, &m_phaseL, &m_phaseR, &m_prevMagL, &m_prevMagR, &m_prevPhaseL, &m_prevPhaseR,
          &m_estimateL, &m_estimateR, &m_prevEstimateL, &m_prevEstimateR, &m_peaks, &m_part2048L, &m_part2048R})
        b->assign(H, 0.0f);
    for (Buffer* b : {&m_outputL, &m_outputR, &m_part1024L, &m_part1024R})
        b->assign(Q, 0.0f);
    m_part3072L.assign(3 * Q, 0.0f);
    m_part3072R.assign(3 * Q, 0.0f);
    m_histogram.assign(200, 0.0f);
    // Uses i + 1 over N + 1 so that neither end of the window is zero; i = 0 gives a small
    // positive weight.
    for (int i = 0; i < N; ++i)
        m_window[size_t(i)] = float(0.5 * (1.0 - std::cos(chainTwoPi * double(i + 1) / double(N + 1))));
}

void ReferenceChain::readPlainFrame(const float* source, Buffer& frame) const
{
    // The plain frame starts one sample after the position, whereas the resampled frames start at
    // the position itself.
    const long long first = (long long)m_position + 1;
    for (int i = 0; i < N; ++i)
        frame[size_t(i)] = sampleAt(source, m_length, first + i) * toTransformScale * m_window[size_t(i)];
}

// Samples the source at position + i*interp by linear interpolation, and samples the earlier frame
// the same way Q samples back. With interp 1.5 and i = 3, x = 4.5 blends source[pos+4] and
// source[pos+5] equally.
void ReferenceChain::readResampledFrames(const float* source, float interp, Buffer& frame, Buffer& previous) const
{
    for (int i = 0; i < N; ++i) {
        const float x = float(i) * interp;
        const float whole = std::floor(x);
        const float fraction = x - whole;
        const long long j = (long long)m_position + (long long)whole;
        const float a = sampleAt(source, m_length, j);
        const float b = sampleAt(source, m_length, j + 1);
        const float c = sampleAt(source, m_length, j - Q);
        const float d = sampleAt(source, m_length, j + 1 - Q);
        frame[size_t(i)] = (a + (b - a) * fraction) * toTransformScale * m_window[size_t(i)];
        previous[size_t(i)] = (c + (d - c) * fraction) * toTransformScale * m_window[size_t(i)];
    }
}

// Reads the real part of bin k at k and the imaginary part at H + k. The phase uses the negated
// imaginary part, and cartesian negates the sine back so the two round-trip.
void ReferenceChain::polar(const Buffer& spectrum, Buffer& magnitudes, Buffer& phases) const
{
    for (int k = 0; k < H; ++k) {
        const float a = spectrum[size_t(k)];
        const float b = spectrum[size_t(H + k)];
        magnitudes[size_t(k)] = std::sqrt(a * a + b * b);
        phases[size_t(k)] = float(std::atan2(-double(b), double(a)));
    }
}

void ReferenceChain::cartesian(Buffer& spectrum, const Buffer& magnitudes, const Buffer& phases) const
{
    for (int k = 0; k < H; ++k) {
        spectrum[size_t(k)] = std::cos(phases[size_t(k)]) * magnitudes[size_t(k)];
        spectrum[size_t(H + k)] = -(std::sin(phases[size_t(k)]) * magnitudes[size_t(k)]);
    }
}

// Each bin's ratio is the other channel's magnitude over this one's, times the cosine of their
// phase difference. The bin's distance is that ratio's gap from |azimuth|. Bins whose selection
// differs from keepSource are scaled by (bleed/100)^2, so bleed 50 keeps a quarter.
void ReferenceChain::isolate(bool keepSource, const ReferenceSettings& s)
{
    const float side = std::fabs(s.azimuth);
    const float gain = (s.bleed / 100.0f) * (s.bleed / 100.0f);
    for (int k = 0; k < H; ++k) {
        const float left = m_magL[size_t(k)];
        const float right = m_magR[size_t(k)];
        const float agreement = std::cos(m_phaseL[size_t(k)] - m_phaseR[size_t(k)]);
        const float ratioLeft = std::fabs(float(double(right / left * agreement) + 1e-15));
        const float ratioRight = std::fabs(float(double(left / right * agreement) + 1e-15));
        const float distanceLeft = std::fabs(side - ratioLeft);
        const float distanceRight = std::fabs(side - ratioRight);
        if (ratioRight >= 0.0f && ratioRight <= 1.0f) {
            // Right-side ratios fill histogram slots 100 to 199: ratio 1 lands in slot 100, while
            // ratio 0 gives 200 and is dropped.
            const int position = int(std::floor((1.0f - ratioRight) * 100.0f + 100.0f));
            if (position >= 0 && position <= 199)
                m_histogram[size_t(position)] += right;
        }
        if (ratioLeft >= 0.0f && ratioLeft <= 1.0f) {
            const int position = int(std::floor(ratioLeft * 100.0f));
            if (position <= 199)
                m_histogram[size_t(position)] += left;
        }
        // With azimuth zero the histogram still gathers, but no magnitude changes.
        if (s.azimuth == 0.0f)
            continue;
        const float bin = float(k);
        const bool inBand = s.hipass ? bin > s.cut : bin < s.cut;
        const bool near = s.azimuth < 0.0f ? s.range >= distanceLeft : s.range >= distanceRight;
        if (keepSource != (inBand && near)) {
            m_magL[size_t(k)] = left * gain;
            m_magR[size_t(k)] = right * gain;
        }
    }
    for (float& value : m_histogram)
        value = float(double(value) * 0.9);
}

// Predicts each bin's phase advance as omega*analysisHop, wraps the measured deviation, rescales
// it to the Q-sample synthesis hop and adds it to the running estimate. With interp 2, analysisHop
// is floor(1024/2) = 512.
void ReferenceChain::timePitch(int mode, const Buffer& phases, const Buffer& previousPhases, Buffer& estimate,
                               Buffer& previousEstimate, float interp, const Buffer& magnitudes,
                               const Buffer& previousMagnitudes, int& lastTransient)
{
    const float synthesisHop = float(Q);
    const float analysisHop = std::floor(synthesisHop / interp);
    const int lockLimit = mode == 3 ? N / 4 : N / 8;
    const int transientStart = mode == 2 ? 1500 : 200;
    // A fresh chain's first vocoder step starts its phases afresh.
    const bool restart = !vocoderRan_;
    const double frameLength = double(float(N));
    Buffer& peaks = m_peaks;

    // Slot 0 is never a peak; peaks are stored from index 1 so p - 1 and p + 1 stay in range while
    // walking them.
    peaks[0] = 0.0f;
    int peakCount = 0;
    int rises = 0;
    for (int k = 0; k < H; ++k) {
        const float omega = float(double(k) * chainTwoPi / frameLength);
        const double delta = double((phases[size_t(k)] - previousPhases[size_t(k)]) - analysisHop * omega);
        const float turns = float(delta / chainTwoPi);
        const double nearest = std::floor(double(turns) + 0.5);
        const float deviation = float(double(float(nearest) * -2.0f) * chainPi + delta);
        float value = (deviation / analysisHop + omega) * synthesisHop + previousEstimate[size_t(k)];
        value = restart ? phases[size_t(k)] : principalAngle(value);
        estimate[size_t(k)] = value;
        previousEstimate[size_t(k)] = value;
        // A peak must exceed two neighbours on each side, so only bins 3 through H - 4 qualify.
        if (k >= 3 && k < H - 3) {
            const float m = magnitudes[size_t(k)];
            if (m > magnitudes[size_t(k - 1)] && m > magnitudes[size_t(k + 1)] && m > magnitudes[size_t(k - 2)]
                && m > magnitudes[size_t(k + 2)])
                peaks[size_t(++peakCount)] = float(k);
        }
        if (magnitudes[size_t(k)] - previousMagnitudes[size_t(k)] > 0.0f)
            ++rises;
    }
    if (lockLimit >= 1 && peakCount >= 1) {
        // Locks each bin between midpoints of neighbouring peaks to its peak's estimate, keeping
        // the analysis phase offset. The walk stops after the first peak at or past lockLimit, or
        // after the last peak. With peaks 10 and 20, bins 0 to 14 follow 10 and bins 15 to 22
        // follow 20.
        for (int p = 1;; ++p) {
            const int peak = int(peaks[size_t(p)]);
            const float peakPhase = phases[size_t(peak)];
            const int start = p == 1
                ? 0
                : int(std::floor((peaks[size_t(p)] - peaks[size_t(p - 1)]) * 0.5f + peaks[size_t(p - 1)]));
            const int end = p == peakCount
                ? int(peaks[size_t(p)] + 3.0f)
                : int(std::floor((peaks[size_t(p + 1)] - peaks[size_t(p)]) * 0.5f + peaks[size_t(p)]));
            for (int j = start; j < end && j < H; ++j) {
                if (j == peak)
                    continue;
                estimate[size_t(j)] = estimate[size_t(peak)] - (peakPhase - phases[size_t(j)]);
                previousEstimate[size_t(j)] = estimate[size_t(j)];
            }
            if (peak >= lockLimit || p == peakCount)
                break;
        }
    }
    // When at least 1331 bins grew and more grew than the step before, bins from transientStart
    // upward take the analysis phases outright.
    if (rises >= 1331 && rises > lastTransient && transientStart < H) {
        for (int j = transientStart; j < H; ++j) {
            estimate[size_t(j)] = phases[size_t(j)];
            previousEstimate[size_t(j)] = phases[size_t(j)];
        }
    }
    // Updated every step, so the rise count is compared with the immediately preceding step.
    lastTransient = rises;
}

// Windows the frame a second time. The output sums quarter 0 of this frame, quarter 1 of the
// previous, quarter 2 of the one before and quarter 3 of the one before that, then halves it.
void ReferenceChain::crossfade(Buffer& processed, Buffer& output, Buffer& part1024, Buffer& part2048,
                               Buffer& part3072) const
{
    for (int i = 0; i < N; ++i)
        processed[size_t(i)] *= m_window[size_t(i)];
    for (int i = 0; i < Q; ++i) {
        output[size_t(i)] =
            (processed[size_t(i)] + part1024[size_t(i)] + part2048[size_t(i)] + part3072[size_t(i)]) * 0.5f;
        part1024[size_t(i)] = part2048[size_t(Q + i)];
    }
    for (int i = 0; i < H; ++i)
        part2048[size_t(i)] = part3072[size_t(Q + i)];
    for (int i = 0; i < 3 * Q; ++i)
        part3072[size_t(i)] = processed[size_t(Q + i)];
}

// outLeft and outRight must each hold Q floats.
void ReferenceChain::step(const ReferenceSettings& s, float* outLeft, float* outRight)
{
    if (s.vocoder) {
        readResampledFrames(m_left, s.interpfactor, m_frameL, m_previousFrameL);
        readResampledFrames(m_right, s.interpfactor, m_frameR, m_previousFrameR);
    } else {
        readPlainFrame(m_left, m_frameL);
        readPlainFrame(m_right, m_frameR);
    }
    m_fft.do_fft(m_spectrumL.data(), m_frameL.data());
    polar(m_spectrumL, m_magL, m_phaseL);
    m_fft.do_fft(m_spectrumR.data(), m_frameR.data());
    polar(m_spectrumR, m_magR, m_phaseR);
    if (s.vocoder) {
        // Reuses the spectrum buffers; this is safe only because polar has already read the
        // current frames' spectra.
        m_fft.do_fft(m_spectrumL.data(), m_previousFrameL.data());
        polar(m_spectrumL, m_prevMagL, m_prevPhaseL);
        m_fft.do_fft(m_spectrumR.data(), m_previousFrameR.data());
        polar(m_spectrumR, m_prevMagR, m_prevPhaseR);
    }
    // Isolation runs before the vocoder, so damped magnitudes feed both the peak search and the
    // transient count.
    if (s.isolation)
        isolate(s.invert, s);
    if (s.vocoder) {
        timePitch(s.vocoderMode, m_phaseL, m_prevPhaseL, m_estimateL, m_prevEstimateL, s.interpfactor, m_magL,
                  m_prevMagL, m_lastTransientL);
        timePitch(s.vocoderMode, m_phaseR, m_prevPhaseR, m_estimateR, m_prevEstimateR, s.interpfactor, m_magR,
                  m_prevMagR, m_lastTransientR);
        cartesian(m_spectrumL, m_magL, m_estimateL);
        cartesian(m_spectrumR, m_magR, m_estimateR);
        vocoderRan_ = true;
    } else {
        cartesian(m_spectrumL, m_magL, m_phaseL);
        cartesian(m_spectrumR, m_magR, m_phaseR);
    }
    m_fft.do_ifft(m_spectrumL.data(), m_processedL.data());
    m_fft.do_ifft(m_spectrumR.data(), m_processedR.data());
    // Rescaling follows each inverse transform, before the overlap-add.
    m_fft.rescale(m_processedL.data());
    m_fft.rescale(m_processedR.data());
    crossfade(m_processedL, m_outputL, m_part1024L, m_part2048L, m_part3072L);
    crossfade(m_processedR, m_outputR, m_part1024R, m_part2048R, m_part3072R);
    for (int i = 0; i < Q; ++i) {
        outLeft[i] = m_outputL[size_t(i)] * fromTransformScale;
        outRight[i] = m_outputR[size_t(i)] * fromTransformScale;
    }
    // Output is always Q frames per step, but the vocoder advances by floor(Q*hopfactor); for
    // example, hopfactor 1.5 moves 1536.
    m_position += s.vocoder ? int(std::floor(float(Q) * s.hopfactor)) : Q;
}

} // namespace chain_test
