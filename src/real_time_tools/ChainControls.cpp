/*
 * Keeps the processing chain's shared controls as process-wide atomics that any thread reads, and
 * publishes the loaded recording through a LatestValue so that a reader gets the last whole
 * Recording published. resetToProgramStart puts every control and the recording back to their
 * start values. applyLoadDefaults resets the position and sets the values for a newly loaded file.
 * sanitisedFactor bounds a factor before it is used.
 */
#include "ChainControls.h"

#include "LatestValue.h"

#include <algorithm>
#include <cmath>

namespace chain {

ReadPosition currentposition{0};
std::atomic<float> hopfactor{1.0f};
std::atomic<float> interpfactor{1.0f};
std::atomic<VocoderSwitches> vocoderSwitches{VocoderSwitches{}};
std::atomic<VocoderModeFlags> vocoderModeFlags{VocoderModeFlags{}};
std::atomic<int> tsm_mode{1};

std::atomic<bool> ADRessEnabled{false};
std::atomic<bool> invert{false};
std::atomic<float> azimuthValue{0.0f};
std::atomic<float> rangeValue{0.0f};
std::atomic<float> cutFrequencyValue{0.0f};
std::atomic<float> bleedThresholdValue{0.0f};
std::atomic<bool> hipass{false};
std::atomic<int> plotscale{defaultPlotScale};

// Maps modes 1 to 4 to their flags; any other number gives no value, so a caller must check the
// result before using it.
std::optional<VocoderModeFlags> vocoderModeFlagsFor(int mode)
{
    switch (mode) {
    case 1:
        return VocoderModeFlags{true, true, false, false};
    case 2:
        return VocoderModeFlags{true, false, false, false};
    case 3:
        return VocoderModeFlags{false, true, false, false};
    case 4:
        return VocoderModeFlags{false, true, true, false};
    default:
        return std::nullopt;
    }
}

namespace {

// A function-local static is built on first use, so it exists before any caller whatever the order
// in which files are initialised.
base::LatestValue<Recording>& publishedRecording()
{
    static base::LatestValue<Recording> recording;
    return recording;
}

} // namespace

void setRecording(const float* leftArray, const float* rightArray, int filelength)
{
    // A null left channel or a length of zero or less publishes a default Recording; a missing
    // right channel reuses the left, so mono sounds on both sides.
    const bool usable = leftArray != nullptr && filelength > 0;
    Recording recording;
    if (usable) {
        recording.leftArray = leftArray;
        recording.rightArray = rightArray != nullptr ? rightArray : leftArray;
        recording.filelength = filelength;
    }
    publishedRecording().publish(recording);
}

Recording loadRecording()
{
    return publishedRecording().read();
}

void resetToProgramStart()
{
    constexpr auto relaxed = std::memory_order_relaxed;
    hopfactor.store(1.0f, relaxed);
    interpfactor.store(1.0f, relaxed);
    vocoderSwitches.store(VocoderSwitches{}, relaxed);
    vocoderModeFlags.store(VocoderModeFlags{}, relaxed);
    tsm_mode.store(1, relaxed);
    ADRessEnabled.store(false, relaxed);
    invert.store(false, relaxed);
    azimuthValue.store(0.0f, relaxed);
    rangeValue.store(0.0f, relaxed);
    cutFrequencyValue.store(0.0f, relaxed);
    bleedThresholdValue.store(0.0f, relaxed);
    hipass.store(false, relaxed);
    plotscale.store(defaultPlotScale, relaxed);
    setRecording(nullptr, nullptr, 0);
    currentposition.store(0);
}

void applyLoadDefaults()
{
    constexpr auto relaxed = std::memory_order_relaxed;
    currentposition.store(0);
    azimuthValue.store(loadAzimuthValue, relaxed);
    rangeValue.store(loadRangeValue, relaxed);
    cutFrequencyValue.store(loadCutFrequencyValue, relaxed);
    bleedThresholdValue.store(loadBleedThresholdValue, relaxed);
    // Takes loadVocoderMode to be one of the modes 1 to 4 that vocoderModeFlagsFor maps.
    vocoderModeFlags.store(*vocoderModeFlagsFor(loadVocoderMode), relaxed);
}

float sanitisedFactor(float factor)
{
    // NaN compares false against both bounds, so std::clamp would return it unchanged; it becomes
    // 1, the factors' start value, instead.
    if (std::isnan(factor))
        return 1.0f;
    return std::clamp(factor, minimumFactor, maximumFactor);
}

} // namespace chain
