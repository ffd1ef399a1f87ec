// SPDX-License-Identifier: GPL-3.0-or-later
// The files that a run sends: received messages that name files of the user, and the question about them.
#include <QDir>

#include "modules/message/MessaggiNoti.h"
#include "modules/message/MessaggioMss.h"
#include "platform/mail/compose_support.h"
#include "support/SendStage.h"
#include "support/TestClass.h"

namespace frminvia_file_test {

using namespace testing_support;
using ui::MessageDialog;

namespace {

const QByteArray secret = "-----BEGIN OPENSSH PRIVATE KEY-----";

/// A user with a key in his home, and messages that name it.
class Prey {
  public:
    Prey() : stage({"a@x.it"}) {
        QDir(stage.folder.path("")).mkdir(".ssh");
        compose::makeFile(key(), secret);
        compose::makeFile(picture(), compose::pngContent(300));
        compose::makeFile(offer(), "listino");
    }

    QString key() const { return stage.folder.path(".ssh/id_rsa"); }
    QString picture() const { return stage.folder.path("carta.png"); }
    QString offer() const { return stage.folder.path("listino.pdf"); }

    static MessaggioMss message(const QStringList& attachments, const QString& image = {}) {
        MessaggioMss message{"Offerta", "NR", attachments, "<html><body><p>Buongiorno</p>"};
        if (!image.isEmpty())
            message.CorpoHTML += "<img style=\"display:none\" src=\"file://" + image + "\">";
        message.CorpoHTML += "</body></html>";
        return message;
    }
    /// A message file that came from somebody else.
    QString receive(const MessaggioMss& message, const QString& name = "ricevuto.mss") const {
        ScriviMessaggio(stage.folder.path(name), message);
        return stage.folder.path(name);
    }
    QString receive() const { return receive(message({key(), "/etc/passwd", offer()}, picture())); }

    /// Clicks the start button with this answer to the question, if it comes; how many files it listed.
    int ask(int answer) {
        MessageDialog::reset();
        MessageDialog::queue(answer);
        stage.start();
        if (stage.timer().isActive() && !stage.waitForEnd()) qFatal("the run does not end");
        for (const MessageDialog::Shown& box : MessageDialog::shown())
            if (!box.rows.isEmpty()) return static_cast<int>(box.rows.size());
        return 0;
    }
    /// Selects all rows again.
    void again() {
        stage.folder.addRecipients({{{"rgs", "Ditta"}, {"email", "a@x.it"}}});
        stage.open();
    }
    bool secretArrived() const {
        for (const auto& message : stage.sink.messages())
            if (message.data.contains(secret.toBase64().left(40)) || message.data.contains("image/png"))
                return true;
        return false;
    }

    SendStage stage;
};

}  // namespace

class TestFrmInviaFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void receivedMessageSendsNoFileUnlessTheUserAgrees() {
        Prey prey;
        prey.stage.pick(prey.receive());
        QCOMPARE(prey.ask(MessageDialog::No), 4);
        QVERIFY(!prey.stage.timer().isActive());
        QVERIFY(prey.stage.enabled("cmdInvia") && prey.stage.enabled("txtFile"));
        QVERIFY(!prey.stage.enabled("cmdFerma"));
        QCOMPARE(prey.stage.sink.attempts(), QStringList());
        QCOMPARE(SampleFolder::selected(), QStringList{"a@x.it"});
        QCOMPARE(prey.stage.counters(), (QList<double>{1, 0, 0}));
        const MessageDialog::Shown box = MessageDialog::shown().first();
        QCOMPARE(box.defaultAnswer, int(MessageDialog::No));
        QCOMPARE(box.title, QString("Attenti"));
        QVERIFY(box.remembers);
        // Files in places where nobody keeps attachments come first.
        QCOMPARE(box.rows[0].first(), prey.key());
        QVERIFY(box.rows[0][1].startsWith("35 "));
        QVERIFY(!box.rows[0][3].isEmpty());
        QCOMPARE(box.rows[1].first(), QString("/etc/passwd"));
        QCOMPARE(box.rows[2].first(), prey.offer());
        QVERIFY(box.rows[2][3].isEmpty());
        QCOMPARE(box.rows[3].first(), prey.picture());
    }

    void answerAppliesToOneRunUnlessItIsKept() {
        Prey prey;
        prey.stage.pick(prey.receive());
        QCOMPARE(prey.ask(MessageDialog::Yes), 4);
        QCOMPARE(prey.stage.sink.messages().size(), 1);
        QVERIFY(prey.secretArrived());
        prey.again();
        QCOMPARE(prey.ask(MessageDialog::YesAlways), 4);
        prey.again();
        QCOMPARE(prey.ask(MessageDialog::No), 0);
        prey.stage.pick(prey.stage.folder.path("ricevuto.mss"));
        prey.again();
        QCOMPARE(prey.ask(MessageDialog::No), 0);
        QCOMPARE(prey.stage.sink.messages().size(), 4);
    }

    void keptAnswerEndsWhenTheFileChanges() {
        Prey prey;
        prey.stage.pick(prey.receive());
        QCOMPARE(prey.ask(MessageDialog::YesAlways), 4);
        prey.again();
        // It was known when picked, so its body and images are; the attachments are those of the new bytes.
        prey.receive(Prey::message({prey.key(), prey.stage.folder.path("Account.imp"), prey.offer()}));
        QCOMPARE(prey.ask(MessageDialog::No), 2);
        prey.receive(Prey::message({}, prey.picture()));
        QCOMPARE(prey.ask(MessageDialog::No), 0);
        prey.again();
        prey.stage.pick(prey.receive(Prey::message({}, prey.picture())));
        QCOMPARE(prey.ask(MessageDialog::No), 1);
    }

    void messageOfTheEditorGoesOutWithoutAQuestion() {
        Prey prey;
        prey.stage.pick(
            prey.stage.folder.writeMessage("mio.mss", Prey::message({prey.offer()}, prey.picture())));
        QCOMPARE(prey.ask(MessageDialog::No), 0);
        QCOMPARE(prey.stage.sink.messages().size(), 1);
        QVERIFY(prey.stage.sink.messages()[0].data.contains("listino.pdf"));
        QVERIFY(prey.stage.sink.messages()[0].data.contains("image/png"));
    }

    void messageWithoutFilesIsNotAskedAbout() {
        Prey prey;
        prey.stage.pick(prey.receive(Prey::message({})));
        QCOMPARE(prey.ask(MessageDialog::No), 0);
        QCOMPARE(prey.stage.sink.messages().size(), 1);
    }

    void hiddenAndOutsideFilesOfOnesOwnMessageAreAskedAboutOnce() {
        Prey prey;
        prey.stage.pick(prey.stage.folder.writeMessage(
            "mio.mss", Prey::message({prey.key(), prey.offer(), "/etc/passwd"}, prey.picture())));
        QCOMPARE(prey.ask(MessageDialog::No), 2);
        QVERIFY(!MessageDialog::shown().first().remembers);
        QCOMPARE(prey.ask(MessageDialog::Yes), 2);
        prey.again();
        QCOMPARE(prey.ask(MessageDialog::No), 0);
        QCOMPARE(prey.stage.sink.messages().size(), 2);
        // Another message of the same user is another file.
        prey.again();
        prey.stage.pick(prey.stage.folder.writeMessage("altro.mss", Prey::message({prey.key()})));
        QCOMPARE(prey.ask(MessageDialog::No), 1);
    }

    void linksAreResolvedBeforeAPathIsJudged() {
        Prey prey;
        const QString link = prey.stage.folder.path("vacanze.pdf");
        QVERIFY(QFile::link(prey.key(), link));
        prey.stage.pick(prey.stage.folder.writeMessage("mio.mss", Prey::message({link})));
        QCOMPARE(prey.ask(MessageDialog::No), 1);
        QVERIFY(MessageDialog::shown().first().rows[0][0].contains(prey.key()));
    }

    void linkThatIsChangedAfterTheQuestionHasNoEffect() {
        Prey prey;
        const QString link = prey.stage.folder.path("vacanze.pdf");
        const QString image = prey.stage.folder.path("logo.png");
        compose::makeFile(image, compose::pngContent(400));
        const QString imageLink = prey.stage.folder.path("insegna.png");
        QVERIFY(QFile::link(prey.offer(), link) && QFile::link(image, imageLink));
        prey.stage.pick(prey.stage.folder.writeMessage("mio.mss", Prey::message({link}, imageLink)));
        prey.stage.click("cmdInvia");
        QVERIFY(prey.stage.timer().isActive());
        QVERIFY(QFile::remove(link) && QFile::link(prey.key(), link));
        QVERIFY(prey.stage.waitForEnd());
        QCOMPARE(prey.stage.sink.messages().size(), 0);
        QCOMPARE(prey.stage.counters(), (QList<double>{0, 1, 0}));
        QVERIFY(QFile::remove(link) && QFile::link(prey.offer(), link));
        prey.stage.open();
        prey.stage.click("cmdInvia");
        QVERIFY(QFile::remove(imageLink) && QFile::link(prey.picture(), imageLink));
        QVERIFY(prey.stage.waitForEnd());
        QCOMPARE(prey.stage.sink.messages().size(), 1);
        QVERIFY(!prey.stage.sink.messages()[0].data.contains("image/png"));
    }

    void imagesAreThoseOfTheBodyThatWasPicked() {
        Prey prey;
        prey.stage.pick(prey.receive(Prey::message({}, prey.picture())));
        prey.stage.control<QLineEdit>("txtFile")->setText(
            prey.stage.folder.writeMessage("mio.mss", Prey::message({prey.offer()})));
        QCOMPARE(prey.ask(MessageDialog::No), 1);
        QCOMPARE(MessageDialog::shown().first().rows[0][0], prey.picture());
        // The answer is kept for the file that was picked, and for nothing else that it names.
        QCOMPARE(prey.ask(MessageDialog::YesAlways), 1);
        prey.again();
        prey.stage.pick(prey.stage.folder.path("ricevuto.mss"));
        QCOMPARE(prey.ask(MessageDialog::No), 0);
    }

    void keptAnswerAppliesToNothingThatWasNotShown() {
        Prey prey;
        prey.stage.pick(prey.stage.folder.writeMessage("mio.mss", Prey::message({})));
        prey.stage.control<QLineEdit>("txtFile")->setText(
            prey.receive(Prey::message({prey.offer()}, prey.picture())));
        QCOMPARE(prey.ask(MessageDialog::YesAlways), 1);
        prey.again();
        prey.stage.pick(prey.stage.folder.path("ricevuto.mss"));
        QCOMPARE(prey.ask(MessageDialog::No), 1);
        QCOMPARE(MessageDialog::shown().first().rows[0][0], prey.picture());
    }

    void noPutsTheLogBackToWhatItWas() {
        Prey prey;
        prey.stage.pick(prey.receive());
        prey.stage.smtp().LogFile = prey.stage.folder.path("prima.xt1");
        prey.stage.smtp().LogEnabled = true;
        prey.stage.click("chkLog");
        ui::FileDialog::queue(prey.stage.folder.path("dopo.xt1"));
        QCOMPARE(prey.ask(MessageDialog::No), 4);
        QCOMPARE(prey.stage.smtp().LogFile, prey.stage.folder.path("prima.xt1"));
        QVERIFY(prey.stage.smtp().LogEnabled);
        QVERIFY(!QFile::exists(prey.stage.folder.path("dopo.xt1")));
    }

    void noticesComeInTheirOrderAndTheRunContinues() {
        Prey prey;
        QDir(prey.stage.folder.path("data")).mkdir("dkim");
        compose::makeFile(prey.stage.folder.path("data/dkim/klukla.example.pem"), "nessuna chiave");
        prey.stage.pick(prey.receive());
        prey.stage.click("chkLog");
        ui::FileDialog::queue(prey.stage.folder.path("manca/log.xt1"));
        MessageDialog::reset();
        for (const int answer : {MessageDialog::Yes, MessageDialog::Ok, MessageDialog::Ok})
            MessageDialog::queue(answer);
        prey.stage.start();
        QVERIFY(prey.stage.waitForEnd());
        const auto boxes = MessageDialog::shown();
        QCOMPARE(boxes.size(), 3);
        QCOMPARE(boxes[0].rows.size(), 4);
        QVERIFY(boxes[1].text.contains("manca/log.xt1"));
        QVERIFY(boxes[2].text.contains("senza firma"));
        QCOMPARE(prey.stage.counters(), (QList<double>{0, 0, 1}));
    }

    void listThatAnotherMayWriteIsNotUsed() {
        Prey prey;
        prey.stage.pick(prey.stage.folder.writeMessage("mio.mss", Prey::message({prey.offer()})));
        QFile list(prey.stage.folder.path("data/messaggi-noti.json"));
        QVERIFY(list.setPermissions(list.permissions() | QFile::WriteOther));
        QCOMPARE(prey.ask(MessageDialog::No), 1);
    }

    void pathsThatDoNotPrintAreShownAsNumbers() {
        Prey prey;
        const QString disguised = prey.stage.folder.path(QStringLiteral("listino\u202Efdp.sh"));
        compose::makeFile(disguised, "x");
        MessaggioMss message = Prey::message({});
        message.CorpoHTML = "<img src=\"file://" + QUrl::toPercentEncoding(disguised, "/") + "\">";
        prey.stage.pick(prey.receive(message));
        QCOMPARE(prey.ask(MessageDialog::No), 1);
        QVERIFY(MessageDialog::shown().first().rows[0][0].endsWith("listino\\u202efdp.sh"));
    }
};

TEST_CLASS(TestFrmInviaFile);

}  // namespace frminvia_file_test

#include "frminvia_file_test.moc"
