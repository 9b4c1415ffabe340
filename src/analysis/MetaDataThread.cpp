#include "MetaDataThread.h"

#include "FileSafety.h"
#include "MIRtoolbox.h"

MetaDataThread::MetaDataThread(QObject* parent) : QThread(parent), metaData(new MetaData(this))
{
    // The chord list crosses from the analysis thread in a queued signal.
    qRegisterMetaType<QVector<QString>>("QVector<QString>");
    qRegisterMetaType<UnkeptWork>("UnkeptWork");
    resetManualEntry();
    connect(metaData, &MetaData::gotMeta, this, &MetaDataThread::gotMetaData);
    connect(metaData, &MetaData::setBpm, this, &MetaDataThread::setBPM);
    connect(metaData, &MetaData::setChordFilterSelection, this, &MetaDataThread::setChordFilterSelection);
}

MetaDataThread::~MetaDataThread()
{
    wait();
}

void MetaDataThread::initMonoData(const float* left, const float* right, int sampleCount, bool stereo,
                                  int sampleRate)
{
    m_monoData = monoMix(left, right, sampleCount, stereo);
    m_sampleRate = sampleRate;
}

void MetaDataThread::setFileName(const QString& cachePath, const QString& audioFileName,
                                 const AnalysisCache::Recording& recording, const AnalysisCache::Work& work)
{
    m_cachePath = cachePath;
    m_audioFileName = audioFileName;
    m_recording = recording;
    m_work = work.next();
}

void MetaDataThread::setManualEntryChords(const QVector<QVector<int>>& selection)
{
    m_manualEntry.set(selection);
}

void MetaDataThread::resetManualEntry()
{
    m_manualEntry.reset();
}

std::vector<float> MetaDataThread::monoMix(const float* left, const float* right, int sampleCount, bool stereo)
{
    std::vector<float> mono;
    if (left == nullptr || sampleCount <= 0)
        return mono;
    mono.resize(size_t(sampleCount));
    if (stereo && right != nullptr) {
        for (size_t i = 0; i < mono.size(); ++i)
            mono[i] = (left[i] + right[i]) * 0.5f;
    } else {
        std::copy(left, left + sampleCount, mono.begin());
    }
    return mono;
}

MetaDataThread::Analysis MetaDataThread::analyse(const std::vector<float>& mono, int sampleRate,
                                                 const ManualChordSelection& selection)
{
    Analysis analysis;
    // The driver only reads the signal.
    float* signal = mono.empty() ? nullptr : const_cast<float*>(mono.data());
    std::vector<std::vector<int>> chords;
    if (selection.active) {
        for (const QVector<int>& row : selection.chords)
            chords.emplace_back(row.begin(), row.end());
    }
    analysis.record = MIRtoolbox::mainCall(signal, sampleRate, int(mono.size()), chords);
    analysis.result = MetaData::resultFromRecord(analysis.record);
    return analysis;
}

AnalysisCache::WriteStatus MetaDataThread::writeCache()
{
    if (!metaData->metaDataValid.load(std::memory_order_acquire))
        return AnalysisCache::WriteStatus::Refused;
    return keep(metaData->currentResult());
}

AnalysisCache::WriteStatus MetaDataThread::keep(const AnalysisResult& result) const
{
    if (m_cachePath.isEmpty())
        return AnalysisCache::WriteStatus::Refused;
    return AnalysisCache::write(m_cachePath, m_audioFileName, result, m_recording, m_work);
}

void MetaDataThread::saveTBM()
{
    sayIfUnkept(writeCache());
}

// Refused with a cache path is a model not ready (a run under way writes
// its own); without one, the lookup found no name the recording may take.
// A CD track is never kept, by design, and no recording yet is nothing.
void MetaDataThread::sayIfUnkept(AnalysisCache::WriteStatus status)
{
    if (status == AnalysisCache::WriteStatus::Failed) {
        emit workNotKept(UnkeptWork::ofFailedWrite(m_audioFileName, m_cachePath, FileSafety::lastReplaceError()));
    } else if (status == AnalysisCache::WriteStatus::Refused && m_cachePath.isEmpty() && !m_audioFileName.isEmpty()
               && !m_audioFileName.contains(QLatin1String(".cda"))) {
        UnkeptWork unkept;
        unkept.recording = m_audioFileName;
        unkept.cause = UnkeptWork::Cause::NoName;
        emit workNotKept(unkept);
    }
}

// 1. The model's results are no longer valid.
// 2. The analysis; the mono mix is released.
// 3. The cache is written from the run's own result (the model's fields
//    belong to the GUI thread), then the result is handed to the model,
//    which installs it on the GUI thread and emits gotMeta there.
// 4. Tempo, ranked chords and the ready signal follow, queued behind the
//    hand-over; they come even without a result, so the views stop waiting.
// 5. A result not kept is said last, once the views show it.
void MetaDataThread::run()
{
    metaData->metaDataValid.store(false, std::memory_order_release);

    // The chord filter's choice, handed over before the start.
    Analysis analysis = analyse(m_monoData, m_sampleRate, m_manualEntry);
    std::vector<float>().swap(m_monoData);

    QVector<QString> detected;
    AnalysisCache::WriteStatus kept = AnalysisCache::WriteStatus::Refused;
    if (analysis.result) {
        kept = keep(*analysis.result);
        detected = analysis.result->chordVecDetected;
        metaData->handOver(std::move(*analysis.result));
    } else {
        detected.reserve(int(analysis.record.chordVecDetected.size()));
        for (const std::string& name : analysis.record.chordVecDetected)
            detected.append(QString::fromStdString(name));
    }

    emit setBPM(analysis.record.tempo);
    emit setChordFilterSelection(detected);
    emit gotMetaData();
    if (analysis.result)
        sayIfUnkept(kept);
}
