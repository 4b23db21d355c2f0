#include "lab/lab_recovery.h"

#include "lab/lab_keeper.h"
#include "platform/app.h"
#include "platform/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

// How long after a change the lab is written: a burst of typing is written once.
constexpr int kRecoveryDelayMs = 1000;

QString Text(char const* source) { return QCoreApplication::translate("LabRecovery", source); }

struct Recovery {
    std::function<bool()> unsaved;
    std::unique_ptr<QLockFile> lock;
    QTimer* timer { nullptr };
    bool waiting { false };
};

Recovery& State()
{
    static Recovery recovery;
    return recovery;
}

QString LockFileOf(QString const& labFile)
{
    QFileInfo const info(labFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".lock"));
}

void Write()
{
    auto& recovery = State();
    recovery.waiting = false;
    QDir().mkpath(RecoveryFolder());
    QSaveFile file(OwnRecoveryFile());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(LabToJson(TheLab().State()));
        // A recovery file that cannot be written costs nothing but itself:
        // the lab is still open, and saving it says what went wrong.
        (void)file.commit();
    }
}

void AtExit()
{
    auto& recovery = State();
    if (recovery.timer)
        recovery.timer->stop();
    // Unsaved work stays for the next start, which finds it unlocked.
    if (recovery.unsaved && recovery.unsaved())
        Write();
    else
        QFile::remove(OwnRecoveryFile());
    if (recovery.lock)
        recovery.lock->unlock();
}

}

QString RecoveryFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/drel");
}

QString OwnRecoveryFile()
{
    return RecoveryFolder() + QStringLiteral("/lab-%1.drel").arg(QCoreApplication::applicationPid());
}

void StartLabRecovery(std::function<bool()> unsaved)
{
    auto& recovery = State();
    recovery.unsaved = std::move(unsaved);
    QDir().mkpath(RecoveryFolder());
    if (recovery.lock && !recovery.lock->isLocked())
        (void)recovery.lock->tryLock(0);
    if (!recovery.lock) {
        recovery.lock = std::make_unique<QLockFile>(LockFileOf(OwnRecoveryFile()));
        recovery.lock->setStaleLockTime(0);
        (void)recovery.lock->tryLock(0);
        TheLab().AddChangeListener([] {
            auto& state = State();
            if (!state.timer) {
                state.timer = new QTimer(QCoreApplication::instance());
                state.timer->setSingleShot(true);
                QObject::connect(state.timer, &QTimer::timeout, state.timer, [] { Write(); });
            }
            state.waiting = true;
            if (!state.timer->isActive())
                state.timer->start(kRecoveryDelayMs);
        });
        AddExitTask([] { AtExit(); });
    }
}

void WriteRecoveryNow()
{
    if (State().waiting) {
        if (State().timer)
            State().timer->stop();
        Write();
    }
}

std::optional<LeftLab> FindLeftLab()
{
    std::optional<LeftLab> newest;
    QDir const folder(RecoveryFolder());
    for (auto const& info :
        folder.entryInfoList({ QStringLiteral("lab-*.drel") }, QDir::Files | QDir::NoSymLinks, QDir::Time)) {
        if (info.absoluteFilePath() == QFileInfo(OwnRecoveryFile()).absoluteFilePath())
            continue;
        // A process that still runs holds its lock: its lab is its own.
        QLockFile lock(LockFileOf(info.absoluteFilePath()));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        if (!newest || info.lastModified() > newest->written)
            newest = LeftLab { info.absoluteFilePath(), info.lastModified() };
    }
    return newest;
}

bool OfferLeftLab(LeftLab const& left)
{
    QFile file(left.path);
    auto reading = file.open(QIODevice::ReadOnly) ? ReadLab(file.read(kMaxLabFileBytes + 1)) : LabReading { LabReading::Outcome::Damaged, {}, {} };
    file.close();
    bool restored = false;
    if (reading.outcome == LabReading::Outcome::Read && !reading.lab.experiments.empty()) {
        auto const answer = AfxMessageBox(
            Text(QT_TRANSLATE_NOOP("LabRecovery", "drel 上次没有正常结束。%1 自动保存的实验尚未保存到文件。\n要恢复这个实验吗？"))
                .arg(left.written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
            MessageIcon::Question, MessageButtons::YesNo, MessageResult::Yes);
        // A signal that ends drel while the question is open answers
        // nothing: the lab stays for the next start.
        auto const* app = AfxGetApp();
        auto const* main = app ? app->MainWnd() : nullptr;
        if (main && main->Widget()->isHidden())
            return false;
        if (answer == MessageResult::Yes) {
            TheLab().Replace(std::move(reading.lab));
            restored = true;
        }
    }
    QFile::remove(left.path);
    QFile::remove(LockFileOf(left.path));
    // The lab brought back is unsaved work of this process now: its own
    // recovery file keeps it from here on.
    if (restored) {
        State().waiting = true;
        WriteRecoveryNow();
    }
    return restored;
}
