// The recovery policy on its own: when the autosave writes, how a run's recovery file is
// kept apart from other runs', and what a later start finds, restores or sets aside.
#include "FileBytes.h"
#include "Errors.h"
#include "declfile/Declaration.h"
#include "declfile/HostDetails.h"
#include "files/Recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Only the text of cell 1 on list 1 varies, so tests can tell two samples apart by that letter.
// The other texts are fixed, one of them non-Latin and one on list 2, so a round trip also covers
// encoding and both lists.
Declaration Sample(const QString& first) {
    Declaration texts;
    texts.SetText(1, 1, first);
    texts.SetText(1, 731, QString::fromUtf8("Ж"));
    texts.SetText(2, 578, "9");
    return texts;
}

// Keeps the order of the finder's result, so a comparison with a list of paths also checks the
// newest-first order.
QStringList Paths(const std::vector<LeftRecovery>& left) {
    QStringList out;
    for (const LeftRecovery& l : left)
        out << l.Path();
    return out;
}

// The PID of a process that has ended.
qint64 DeadPid() {
    QProcess p;
    p.start("true", {});
    EXPECT_TRUE(p.waitForStarted());
    // Read before the wait for the end, because QProcess reports 0 once the process has finished.
    // After that wait the process has been reaped and the number no longer names it.
    const qint64 pid = p.processId();
    EXPECT_TRUE(p.waitForFinished());
    return pid;
}

// Times are in milliseconds. The table pins three spans: 5000 of quiet after a change, 30000 at
// most from the first unwritten change, and 10000 before a failed write is retried. With changes
// every 4000 from 0 to 28000, the quiet rule alone would give 33000, so the longest wait decides
// and the answer is 30000. After a failure at 5000 the retry is at 15000. A change at 6000 would
// be due at 11000 and does not move it, while one at 14000 moves it to 19000.
TEST(AutosaveSchedule, WritesAPauseAfterTheLastChangeButNeverLaterThanTheLongestWait) {
    enum Kind { Change, Written, Failed };
    const struct {
        const char* what;
        std::vector<std::pair<Kind, long long>> events;
        // No value means that no write is pending.
        std::optional<long long> due;
    } cases[] = {
        {"nothing changed", {}, std::nullopt},
        {"one change", {{Change, 1000}}, 6000},
        {"a pause restarts with each change", {{Change, 0}, {Change, 3000}}, 8000},
        {"steady typing is written 30 s after its first change",
         {{Change, 0}, {Change, 4000}, {Change, 8000}, {Change, 12000}, {Change, 16000}, {Change, 20000},
          {Change, 24000}, {Change, 28000}},
         30000},
        {"written: nothing due", {{Change, 0}, {Written, 5000}}, std::nullopt},
        {"after a write the longest wait counts from the next change",
         {{Change, 0}, {Written, 5000}, {Change, 40000}, {Change, 44000}}, 49000},
        {"a failed write is tried again later, not at once", {{Change, 0}, {Failed, 5000}}, 15000},
        {"typing after a failure does not hurry the retry", {{Change, 0}, {Failed, 5000}, {Change, 6000}}, 15000},
        {"but a later pause still counts", {{Change, 0}, {Failed, 5000}, {Change, 14000}}, 19000},
        {"a write after a failure clears the retry", {{Change, 0}, {Failed, 5000}, {Written, 15000}, {Change, 16000}},
         21000},
    };
    for (const auto& c : cases) {
        // A fresh schedule for each case, since changes and failures are remembered from one event
        // to the next.
        AutosaveSchedule schedule;
        for (const auto& [kind, at] : c.events)
            kind == Change ? schedule.Changed(at) : kind == Written ? schedule.Written() : schedule.Failed(at);
        EXPECT_EQ(schedule.Due(), c.due) << c.what;
    }
}

TEST(AutosaveSchedule, NoChangeWaitsLongerThanTheLimits) {
    AutosaveSchedule schedule;
    // Keystrokes at uneven gaps for two minutes; each write happens when due.
    long long now = 0, lastWrite = 0, firstUnwritten = -1;
    for (int k = 0; k < 400; ++k) {
        // Gaps run from 100 to 7099 ms in a fixed, repeatable pattern, some shorter than the quiet
        // span and some longer. The first long one is at k = 6: the change at 14385 makes a write
        // due at 19385, and the next keystroke comes at 19999, so that write happens first.
        now += 100 + (k * 7919) % 7000;
        // Writes due before this keystroke are played out first, at their due time and not at the
        // keystroke's, or the waits measured here would come out too long. The loop ends because
        // Written() leaves nothing due.
        while (schedule.Due() && *schedule.Due() <= now) {
            const long long at = *schedule.Due();
            EXPECT_LE(at - firstUnwritten, AutosaveSchedule::kLongest);
            schedule.Written();
            lastWrite = at;
            firstUnwritten = -1;
        }
        schedule.Changed(now);
        // The longest wait counts from the first change since the last write, so later changes
        // must not move this mark.
        if (firstUnwritten < 0)
            firstUnwritten = now;
        ASSERT_TRUE(schedule.Due());
        // An upper bound only: the longest wait may bring the write forward.
        EXPECT_LE(*schedule.Due(), now + AutosaveSchedule::kQuiet);
    }
    // Shows that the write loop ran at all; otherwise its check of the longest wait would have
    // passed untested.
    EXPECT_GT(lastWrite, 0);
}

struct Recovery : ::testing::Test {
    QTemporaryDir dir;
    // The folder does not exist at first, and neither do its parents. Tests that place files by
    // hand make it themselves, while the others leave that to the first save.
    QString Folder() const { return dir.filePath("data/brg-form/recovery"); }
};

TEST_F(Recovery, TheDataFolderFollowsXdgDataHome) {
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    const QString folder = DefaultRecoveryFolder();
    // The environment belongs to the whole process, so it is put back before any check. A null
    // value means the variable was unset, which differs from set but empty.
    old.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", old);
    EXPECT_TRUE(folder.startsWith(dir.path() + "/")) << folder.toStdString();
    EXPECT_TRUE(folder.endsWith("/recovery"));
}

TEST_F(Recovery, EachRunWritesItsOwnFileUnderItsLockInAPrivateFolder) {
    const QByteArray bytes = EncodeDeclaration(Sample("A"));
    RecoveryFile one(Folder()), two(Folder());
    EXPECT_NE(one.Path(), two.Path());
    one.Save(bytes);
    two.Save(EncodeDeclaration(Sample("B")));
    EXPECT_EQ(Bytes(one.Path()), bytes);
    EXPECT_EQ(QFileInfo(Folder()).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::ExeOther), 0);
    // A second QLockFile on the same path is refused even within one process, so this stands in
    // for another run. The zero timeout makes it answer at once.
    QLockFile other(one.Path() + ".lock");
    EXPECT_FALSE(other.tryLock(0)) << "a live run's lock is held";
    EXPECT_TRUE(FindLeftRecoveries(Folder()).empty()) << "live runs' files are not offered";
    one.Remove();
    EXPECT_FALSE(QFile::exists(one.Path()));
    EXPECT_TRUE(QFile::exists(two.Path()));
}

TEST_F(Recovery, AFileWhoseRunIsGoneIsFoundNewestFirstAndClaimed) {
    QString gone, killed, live;
    {
        RecoveryFile older(Folder());
        // Leaving this block ends the run: its lock is released but its file stays behind, since
        // Remove() was not called.
        older.Save(EncodeDeclaration(Sample("OLD")));
        gone = older.Path();
    }
    {
        QFile f(gone);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Dated a minute back so that the order does not hang on two files written almost at the
        // same instant.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    // A run killed with its lock file in place: the lock names a process that is gone.
    killed = QDir(Folder()).filePath("killed.brg");
    WriteBytes(killed, EncodeDeclaration(Sample("NEW")));
    WriteBytes(killed + ".lock", QByteArray::number(DeadPid()) + "\nbrg-form\n\n");
    RecoveryFile running(Folder());
    running.Save(EncodeDeclaration(Sample("LIVE")));
    live = running.Path();

    // The claims last as long as this vector's entries, which is why the second search finds
    // nothing while it is alive.
    std::vector<LeftRecovery> found = FindLeftRecoveries(Folder());
    EXPECT_EQ(Paths(found), (QStringList{killed, gone}));
    EXPECT_TRUE(FindLeftRecoveries(Folder()).empty()) << "a second start at the same time finds them claimed";
    EXPECT_EQ(found[0].Read(), Sample("NEW"));
    found[0].Remove();
    // Removing the first entry deleted its file; clearing the vector releases the claim on the
    // other, which the next search can then offer.
    found.clear();
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_EQ(Paths(FindLeftRecoveries(Folder())), QStringList{gone}) << "released claims are offered again";
    EXPECT_TRUE(QFile::exists(live));
}

TEST_F(Recovery, FreeLockFilesWithoutAFileAreCleared) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString orphan = QDir(Folder()).filePath("x.brg.lock");
    WriteBytes(orphan, QByteArray::number(DeadPid()) + "\nbrg-form\n\n");
    RecoveryFile running(Folder());
    running.Save("\r\n");
    running.Remove(); // nothing unsaved, but the run is live: its lock stays
    // The search itself sweeps out free lock files, so it has to come before the checks on them.
    EXPECT_TRUE(FindLeftRecoveries(Folder()).empty());
    EXPECT_FALSE(QFile::exists(orphan));
    EXPECT_TRUE(QFile::exists(running.Path() + ".lock"));
}

TEST_F(Recovery, ADamagedFileIsRefusedAndSetAsideNeverDeleted) {
    const QByteArray whole = EncodeDeclaration(Sample("A"));
    QByteArray lfOnly = whole;
    lfOnly.replace("\r\n", "\n");
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", whole.left(whole.size() / 2)},
        {"one line short", whole.chopped(2)},
        {"a line too many", whole + "X\r\n"},
        {"not the autosave's line ends", lfOnly},
        {"a line longer than any cell takes", whole + QByteArray(5 << 20, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case without an earlier set-aside file, which would change the expected name
        // from .damaged to .damaged.1.
        QDir(Folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Folder()));
        const QString path = QDir(Folder()).filePath("r.brg");
        WriteBytes(path, c.bytes);
        std::vector<LeftRecovery> found = FindLeftRecoveries(Folder());
        ASSERT_EQ(found.size(), 1u);
        EXPECT_THROW((void)found[0].Read(), EReadError);
        // A refused read leaves the claim usable, so the same entry can then be set aside.
        const QString aside = found[0].SetAside();
        EXPECT_EQ(aside, path + ".damaged");
        EXPECT_EQ(Bytes(aside), c.bytes);
        // Releases the claim first, so that an empty result comes from the renaming and not from a
        // lock still held.
        found.clear();
        EXPECT_TRUE(FindLeftRecoveries(Folder()).empty()) << "set aside, it is not offered again";
    }
    // A second damaged file with the same name keeps the first one set aside.
    const QString path = QDir(Folder()).filePath("r.brg");
    WriteBytes(path, "again");
    std::vector<LeftRecovery> found = FindLeftRecoveries(Folder());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].SetAside(), path + ".damaged.1");
    // The file kept from the loop is its last case, the whole sample followed by 5 MiB of x.
    EXPECT_EQ(Bytes(path + ".damaged"), QByteArray(5 << 20, 'x').prepend(EncodeDeclaration(Sample("A"))));
}

// Looks at the entry itself, never through a link. The mask keeps the setuid, setgid and sticky
// bits too, so a match with 0700 means that those are clear as well.
unsigned Mode(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// The folder may have been made by an older run, or opened up since: every write puts it
// back to the user's alone, and the files are never readable by others, even for a moment
// a listing could catch.
TEST_F(Recovery, FilesAre0600AndTheFolderIsMade0700BeforeEachWrite) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // Set explicitly, because the mode mkpath gives depends on the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(Folder()).constData(), 0755), 0);
    RecoveryFile file(Folder());
    file.Save(EncodeDeclaration(Sample("A")));
    EXPECT_EQ(Mode(Folder()), 0700u);
    EXPECT_EQ(Mode(file.Path()), 0600u);
    // Both are loosened between two saves of the same run, which shows that the modes are applied
    // on each write and not just on creation.
    ASSERT_EQ(::chmod(QFile::encodeName(Folder()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file.Path()).constData(), 0644), 0);
    file.Save(EncodeDeclaration(Sample("B")));
    EXPECT_EQ(Mode(Folder()), 0700u);
    EXPECT_EQ(Mode(file.Path()), 0600u);
    EXPECT_EQ(Bytes(file.Path()), EncodeDeclaration(Sample("B")));

    // A damaged file set aside is as private.
    const QString damaged = QDir(Folder()).filePath("d.brg");
    WriteBytes(damaged, "cut");
    // Opened up first, so a plain rename would keep 0644 and fail the check.
    ASSERT_EQ(::chmod(QFile::encodeName(damaged).constData(), 0644), 0);
    std::vector<LeftRecovery> found = FindLeftRecoveries(Folder());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(Mode(found[0].SetAside()), 0600u);
}

// The kept host details hold the host's passport and telephone: as private as a recovery
// copy, through the same folder rule, even where an older run left them open.
TEST_F(Recovery, KeptHostDetailsAre0600InA0700Folder) {
    const QString folder = dir.filePath("data/brg-form");
    const QString path = folder + "/host.brg";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    WriteBytes(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    SaveHostDetails(Sample("A"), path);
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(path), 0600u);
    SaveHostDetails(Sample("B"), dir.filePath("new/brg-form/host.brg"));
    EXPECT_EQ(Mode(dir.filePath("new/brg-form")), 0700u);
    EXPECT_EQ(Mode(dir.filePath("new/brg-form/host.brg")), 0600u);
}

// A link in the folder could point at anyone's file: it is not read, offered, restored or
// set aside, and what it points at stays as it is.
TEST_F(Recovery, SymbolicLinksInTheFolderAreNeitherFollowedNorRestored) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString elsewhere = dir.filePath("elsewhere.brg");
    // The target is a complete, readable declaration, so following the link would produce an offer
    // instead of passing as a damaged file.
    WriteBytes(elsewhere, EncodeDeclaration(Sample("THEIRS")));
    const QDir folder(Folder());
    ASSERT_TRUE(QFile::link(elsewhere, folder.filePath("link.brg")));
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere.brg"), folder.filePath("dangling.brg")));
    // This lock has no recovery file beside it, so it is also what the sweep of free lock files
    // looks for; the link must survive that.
    ASSERT_TRUE(QFile::link(elsewhere, folder.filePath("locked.brg.lock")));
    EXPECT_TRUE(FindLeftRecoveries(Folder()).empty());
    EXPECT_TRUE(QFileInfo(folder.filePath("link.brg")).isSymLink());
    EXPECT_TRUE(QFileInfo(folder.filePath("locked.brg.lock")).isSymLink());
    EXPECT_EQ(Bytes(elsewhere), EncodeDeclaration(Sample("THEIRS")));
    // Even reached by name, the link is not read through.
    LeftRecovery claimed(folder.filePath("link.brg"), std::make_unique<QLockFile>(folder.filePath("x.lock")));
    // The entry is built directly, bypassing the search, so Read() has to refuse the link by
    // itself. It fails with a file error, unlike the EReadError that damaged contents give.
    EXPECT_THROW((void)claimed.Read(), EInOutError);
}

TEST_F(Recovery, AFolderThatCannotBeMadeFailsTheSaveAsAFileError) {
    WriteBytes(dir.filePath("file"), "x");
    // A regular file stands where the parent folder should be, so the folder cannot be made.
    // Construction is outside the try block: the failure is expected from Save().
    RecoveryFile file(dir.filePath("file/recovery"));
    try {
        file.Save("\r\n");
        FAIL() << "saved below a file";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Invalid filename");
    }
}

} // namespace
