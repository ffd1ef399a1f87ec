// SPDX-License-Identifier: GPL-3.0-or-later
// The support log that the delivery control keeps: dialogue, outcomes, reasons, hostile text.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/mail/smtp_fixture.h"
#include "support/Vectors.h"

namespace smtp_log_test {

using testing_support::ScriptedServer;

namespace {

class SupportLog : public testing::Test {
  protected:
    QString path() const { return m_folder.filePath(QStringLiteral("assistenza.xt1")); }

    QTemporaryDir m_folder;
};

TEST_F(SupportLog, ReportsTheDialogueAndTheOutcome) {
    ScriptedServer server({hello + message + QByteArrayList{"C: MAIL*", "S: 550 non gradito", "WAIT"}});
    {
        Client client(server.port());
        client.smtp.LogFile = path();
        client.smtp.LogEnabled = true;
        client.smtp.BodyText = QStringLiteral("testo riservato");
        EXPECT_TRUE(client.send().done);
        EXPECT_FALSE(client.send().done);
    }
    const QByteArray log = bytesOf(path());
    for (const char* part :
         {"* Destinatario rossi@example.it, invio tramite server, server 127.0.0.1, porta ",
          "* Connessione a 127.0.0.1, porta ", "* Connessione in chiaro\r\n",
          "* Connessione ancora aperta, in chiaro\r\n", "< 220 ready", "> EHLO ",
          "> RCPT TO:<rossi@example.it>", "> (messaggio: ", "Destinatario rossi@example.it, Message-ID <",
          ", consegnato: 250 taken, ", ", non consegnato: 550 non gradito, "})
        EXPECT_TRUE(log.contains(part)) << part << '\n' << log.constData();
    EXPECT_FALSE(log.contains("riservato"));
    for (const QByteArray& line : log.split('\n'))
        EXPECT_TRUE(line.isEmpty() || line.endsWith('\r')) << line.constData();
}

TEST_F(SupportLog, ReportsTheDirectRoute) {
    Client client(25);
    client.smtp.OpportunisticTls = true;
    client.smtp.ServerName = QStringLiteral("non-esiste.invalid");
    client.smtp.ToAddress = QStringLiteral("a%2b@example.it");
    client.smtp.LogFile = path();
    client.smtp.LogEnabled = true;
    client.send();
    EXPECT_TRUE(bytesOf(path()).contains(
        "* Destinatario a%2b@example.it, invio diretto, server non-esiste.invalid, porta 25\r\n"))
        << bytesOf(path()).constData();
}

TEST_F(SupportLog, EachLineContainsTimeAndDirection) {
    ScriptedServer server({hello + message});
    Client client(server.port());
    client.smtp.LogFile = path();
    client.smtp.LogEnabled = true;
    client.send();
    const QRegularExpression form("\\A\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} [*<>] .+\\r\\z");
    const QByteArrayList lines = bytesOf(path()).split('\n');
    EXPECT_GT(lines.size(), 10);
    for (const QByteArray& line : lines)
        EXPECT_TRUE(line.isEmpty() || form.match(QString::fromUtf8(line)).hasMatch()) << line.constData();
    EXPECT_TRUE(QRegularExpression(", [0-9]+\\.[0-9]{3} s\\r\\n\\z").match(bytesOf(path())).hasMatch());
}

TEST_F(SupportLog, SaysWhyAMessageIsNotSigned) {
    ScriptedServer server({hello + message});
    QFile key(m_folder.filePath(QStringLiteral("example.it.pem")));
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("-----BEGIN PRIVATE KEY-----\nsegreto\n");
    key.close();
    Client client(server.port());
    client.smtp.LogFile = path();
    client.smtp.LogEnabled = true;
    client.smtp.DkimFolder = m_folder.path();
    EXPECT_TRUE(client.send().done);
    ASSERT_EQ(server.remainder(), "");
    EXPECT_FALSE(server.bodies().at(0).contains("DKIM"));
    EXPECT_TRUE(bytesOf(path()).contains("* Messaggio non firmato (DKIM): "));
    EXPECT_FALSE(bytesOf(path()).contains("segreto"));
}

TEST_F(SupportLog, SaysInItalianWhyAServerRefusesAMessage) {
    const QByteArrayList upToBody = message.mid(0, message.size() - 1);
    ScriptedServer server(
        {hello + QByteArrayList{message[0], "S: 550-5.7.1 this looks", "S: 550 5.7.1 like spam"} +
             QByteArrayList{message[0], message[1], message[2], "S: 450 4.7.1 sending too fast"} + reset +
             upToBody + QByteArrayList{"S: 554 5.7.26 no DMARC"} + reset + message + message.mid(0, 1) +
             QByteArrayList{"S: 530 5.7.0 Authentication required", "C: QUIT"},
         {"S: 220 ready", "C: EHLO *", "S: 250-ready", "S: 250 AUTH PLAIN", "C: AUTH PLAIN *",
          "S: 535 5.7.8 too many wrong passwords", "C: QUIT"},
         {"S: 554 5.7.1 unsolicited", "C: QUIT"}});
    Client client(server.port());
    client.smtp.LogFile = path();
    client.smtp.LogEnabled = true;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(client.send().done, i == 3);
    client.smtp.UseAuth = true;
    client.smtp.UserName = client.smtp.UserPassword = QStringLiteral("x");
    EXPECT_FALSE(client.send().done);
    client.smtp.UseAuth = false;
    EXPECT_FALSE(client.send().done);
    EXPECT_EQ(server.remainder(), "");
    const QByteArray log = bytesOf(path());
    for (const char* line :
         {"* Il server considera il messaggio posta indesiderata (spam), codice 5.7.1: this "
          "looks 5.7.1 like spam\r\n",
          "* Il server limita il numero o la frequenza degli invii, per ora, codice 4.7.1: "
          "sending too fast\r\n",
          "* Il server rifiuta il messaggio per le sue regole, codice 5.7.26: no DMARC\r\n",
          "posta indesiderata (spam), codice 5.7.1: unsolicited\r\n"})
        EXPECT_EQ(log.count(line), 1) << line << '\n' << log.constData();
    EXPECT_EQ(log.count("* Il server "), 4) << log.constData();
}

TEST_F(SupportLog, IsAppendedTo) {
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("riga di prima\r\n");
    old.close();
    Client client(25);
    client.smtp.ServerName.clear();
    client.smtp.LogFile = path();
    client.smtp.LogEnabled = true;
    client.send();
    EXPECT_TRUE(bytesOf(path()).startsWith("riga di prima\r\n"));
    EXPECT_TRUE(bytesOf(path()).contains("non consegnato"));
}

TEST_F(SupportLog, IsKeptOnlyWhileItIsEnabled) {
    Client client(25);
    client.smtp.ServerName.clear();
    client.smtp.LogFile = path();
    client.send();
    EXPECT_FALSE(QFile::exists(path()));
    client.smtp.LogEnabled = true;
    client.send();
    const QByteArray log = bytesOf(path());
    EXPECT_FALSE(log.isEmpty());
    client.smtp.LogEnabled = false;
    client.send();
    EXPECT_EQ(bytesOf(path()), log);
}

TEST_F(SupportLog, ThatCannotBeOpenedHarmsNothing) {
    ScriptedServer server({hello + message});
    Client client(server.port());
    client.smtp.LogFile = m_folder.filePath(QStringLiteral("no/such/folder.xt1"));
    client.smtp.LogEnabled = true;
    EXPECT_TRUE(client.send().done);
    EXPECT_EQ(server.remainder(), "");
}

TEST_F(SupportLog, HostileTextStaysInItsLine) {
    ScriptedServer server({QByteArrayList{"S- 554 no\\n", "C: QUIT"}});
    Client client(server.port());
    client.smtp.LogFile = path();
    client.smtp.LogEnabled = true;
    client.smtp.ToAddress = QStringLiteral("rossi@example.it\r\n2000-01-01 00:00:00.000 * falso");
    client.send();
    EXPECT_FALSE(bytesOf(path()).contains("\n2000-01-01"));
    client.smtp.ToAddress = QStringLiteral("rossi@example.it");
    client.send();
    EXPECT_EQ(server.remainder(), "");
}

}  // namespace

}  // namespace smtp_log_test
