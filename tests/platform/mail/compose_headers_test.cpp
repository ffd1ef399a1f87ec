// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include "platform/mail/compose_support.h"
#include "platform/mail/HeaderText.h"
#include "platform/mail/Identity.h"
#include "platform/mail/Unsubscribe.h"
#include "platform/system/Clock.h"
#include "support/Repetitions.h"
#include "support/WholeText.h"

namespace compose_headers_test {

using namespace compose;

namespace {

TEST(ComposeHeaders, EachNecessaryHeaderOccursOnce) {
    EXPECT_EQ(complaintAbout(wire(plainMessage())).toStdString(), "");
    EXPECT_EQ(header(wire(plainMessage()), "MIME-Version"), "1.0");
}

TEST(ComposeHeaders, AutoSubmittedIsNotSet) {
    EXPECT_TRUE(headers(wire(plainMessage()), "Auto-Submitted").empty());
}

TEST(ComposeHeaders, PlainValuesAreWrittenUnchanged) {
    const QByteArray message = wire(plainMessage());
    EXPECT_EQ(header(message, "From"), "Orto Facile <info@orto.example>");
    EXPECT_EQ(header(message, "To"), "Mario Rossi <m.rossi@example.it>");
    EXPECT_EQ(header(message, "Subject"), "Le novita di maggio");
}

TEST(ComposeHeaders, EachMessageHasItsOwnSenderAndLink) {
    mail::Composer composer;
    const auto composed = [&](const mail::MessageData& message) {
        const auto result = composer.compose(message);
        QByteArray text;
        if (result.ok())
            for (const QByteArrayView piece : result.value().text.pieces())
                text += piece.toByteArray();
        return text;
    };
    auto message = plainMessage();
    composed(message);
    message.FromName = "Vivaio Verde";
    EXPECT_EQ(header(composed(message), "From"), "Vivaio Verde <info@orto.example>");
    message.FromAddress = "senza chiocciola";
    EXPECT_EQ(composed(message), "");
    message.FromAddress = "posta@vivaio.example";
    QByteArray text = composed(message);
    EXPECT_EQ(header(text, "From"), "Vivaio Verde <posta@vivaio.example>");
    EXPECT_EQ(header(text, "List-Id"), "<posta.vivaio.example>");
    EXPECT_EQ(header(text, "List-Unsubscribe"), "<mailto:posta@vivaio.example?subject=unsubscribe>");
    message.UnsubscribeLink = "https://vivaio.example/via";
    EXPECT_EQ(header(composed(message), "List-Unsubscribe"), "<https://vivaio.example/via>");
    message.UnsubscribeLink = "https://vivaio.example/basta";
    EXPECT_EQ(header(composed(message), "List-Unsubscribe"), "<https://vivaio.example/basta>");
    message.UnsubscribeLink.clear();
    message.FromAddress = "info@orto.example";
    text = composed(message);
    EXPECT_EQ(header(text, "List-Id"), "<info.orto.example>");
    EXPECT_EQ(header(text, "List-Unsubscribe"), "<mailto:info@orto.example?subject=unsubscribe>");
}

TEST(ComposeHeaders, EmptyNameLeavesTheBareAddress) {
    auto message = plainMessage();
    message.FromName.clear();
    message.ToName = "   ";
    EXPECT_EQ(header(wire(message), "From"), "info@orto.example");
    EXPECT_EQ(header(wire(message), "To"), "m.rossi@example.it");
}

TEST(ComposeHeaders, EmptySubjectKeepsItsHeader) {
    auto message = plainMessage();
    message.Subject.clear();
    EXPECT_EQ(complaintAbout(wire(message)).toStdString(), "");
    EXPECT_EQ(header(wire(message), "Subject"), "");
}

TEST(ComposeHeaders, NameWithSpecialCharactersIsQuoted) {
    EXPECT_EQ(mail::namedAddress("Rossi, Mario", "a@b.it"), "\"Rossi, Mario\" <a@b.it>");
    EXPECT_EQ(mail::namedAddress("Il \"Re\" \\", "a@b.it"), "\"Il \\\"Re\\\" \\\\\" <a@b.it>");
    EXPECT_EQ(mail::namedAddress("c@d.it", "a@b.it"), "\"c@d.it\" <a@b.it>");
    EXPECT_EQ(mail::namedAddress("O'Neil & figli", "a@b.it"), "O'Neil & figli <a@b.it>");
}

TEST(ComposeHeaders, NameWithAngleBracketsIsEncoded) {
    EXPECT_EQ(mail::namedAddress("a <b@c.it> d", "a@b.it"), "=?utf-8?Q?a_=3Cb=40c=2Eit=3E_d?= <a@b.it>");
}

TEST(ComposeHeaders, NameIsBounded) {
    EXPECT_EQ(mail::namedAddress(QString("x ").repeated(600), "a@b.it"),
              mail::namedAddress(QString("x ").repeated(500), "a@b.it"));
    EXPECT_EQ(mail::namedAddress("x" + QStringLiteral("👍").repeated(600), "a@b.it"),
              mail::namedAddress("x" + QStringLiteral("👍").repeated(499), "a@b.it"));
}

TEST(ComposeHeaders, AccentedTextBecomesEncodedWords) {
    EXPECT_EQ(mail::unstructuredText(QStringLiteral("Perché non ora")), "=?utf-8?Q?Perch=C3=A9_non_ora?=");
    EXPECT_EQ(mail::unstructuredText(QStringLiteral("日本")), "=?utf-8?B?5pel5pys?=");
}

TEST(ComposeHeaders, TextThatLooksEncodedIsEncoded) {
    EXPECT_EQ(mail::unstructuredText("=?x?q?y?="), "=?utf-8?Q?=3D=3Fx=3Fq=3Fy=3F=3D?=");
}

TEST(ComposeHeaders, BlanksThatFoldingWouldLoseAreEncoded) {
    EXPECT_EQ(mail::unstructuredText(" x"), "=?utf-8?Q?_x?=");
    EXPECT_EQ(mail::unstructuredText("x "), "=?utf-8?Q?x_?=");
    EXPECT_EQ(mail::unstructuredText("x  y"), "=?utf-8?Q?x__y?=");
}

TEST(ComposeHeaders, EncodedWordsSplitNoCharacter) {
    for (const QByteArray& word : mail::unstructuredText(QStringLiteral("👍é").repeated(200)).split(' ')) {
        EXPECT_LE(word.size(), 75);
        ASSERT_TRUE(word.startsWith("=?utf-8?B?") && word.endsWith("?="));
        const QByteArray content = QByteArray::fromBase64(word.mid(10).chopped(2));
        EXPECT_EQ(QString::fromUtf8(content).toUtf8(), content);
        EXPECT_FALSE(QString::fromUtf8(content).contains(QChar::ReplacementCharacter));
    }
}

TEST(ComposeHeaders, LongTextIsFoldedBeforeBlanks) {
    auto message = plainMessage();
    message.Subject = QString("parole e ancora parole ").repeated(60).trimmed();
    EXPECT_EQ(complaintAbout(wire(message)).toStdString(), "");
    EXPECT_EQ(header(wire(message), "Subject"), message.Subject.toLatin1());
}

TEST(ComposeHeaders, LongWordIsEncodedSoThatItCanBeFolded) {
    auto message = plainMessage();
    message.Subject = QString(5000, 'x');
    message.ToName = QString(2000, 'y');
    EXPECT_EQ(complaintAbout(wire(message)).toStdString(), "");
}

TEST(ComposeHeaders, LineEndsAndNulBecomeBlanksAndAddNoHeader) {
    auto message = plainMessage();
    const QString attack =
        QString("x\r\nBcc: spia@example.it\nX-A: b\rX-C: d") + QChar(0) + "e" + QChar(0x2028) + "f";
    message.Subject = attack;
    message.ToName = attack;
    message.FromName = attack;
    const QByteArray data = wire(message);
    EXPECT_EQ(complaintAbout(data).toStdString(), "");
    EXPECT_TRUE(headers(data, "Bcc").empty());
    EXPECT_TRUE(headers(data, "X-A").empty());
    EXPECT_EQ(mail::singleLine(attack).toStdString(), "x  Bcc: spia@example.it X-A: b X-C: d e f");
}

TEST(ComposeHeaders, AddressThatIsNotOneAddressIsRefused) {
    for (const char* address : {"", "a@b.it, c@d.it", "a@b.it\r\nBcc: c@d.it", "Mario <a@b.it>"}) {
        auto message = plainMessage();
        message.ToAddress = address;
        EXPECT_FALSE(mail::Composer().compose(message).ok()) << address;
        message = plainMessage();
        message.FromAddress = address;
        EXPECT_FALSE(mail::Composer().compose(message).ok()) << address;
    }
}

TEST(ComposeHeaders, InternationalDomainsAreALabelsEverywhere) {
    auto message = plainMessage();
    message.FromAddress = QStringLiteral("info@caffè.example");
    message.ToAddress = QStringLiteral("mario@città.example");
    const auto composed = mail::Composer().compose(message);
    ASSERT_TRUE(composed.ok());
    EXPECT_FALSE(composed.value().needsSmtputf8);
    EXPECT_EQ(header(wholeOf(composed.value().text), "From"), "Orto Facile <info@xn--caff-8oa.example>");
    EXPECT_EQ(composed.value().to.address(), "mario@xn--citt-3na.example");
    EXPECT_TRUE(composed.value().messageId.endsWith("@xn--caff-8oa.example>"));
}

TEST(ComposeHeaders, NonAsciiLocalPartNeedsSmtputf8) {
    auto message = plainMessage();
    message.ToAddress = QStringLiteral("mario.però@example.it");
    const auto composed = mail::Composer().compose(message);
    ASSERT_TRUE(composed.ok());
    EXPECT_TRUE(composed.value().needsSmtputf8);
    EXPECT_EQ(header(wholeOf(composed.value().text), "To"),
              QStringLiteral("Mario Rossi <mario.però@example.it>").toUtf8());
}

TEST(ComposeHeaders, DateHasNumericZone) {
    const QDateTime when(QDate(2005, 3, 7), QTime(9, 5, 3), Qt::OffsetFromUTC, 3600 + 1800);
    EXPECT_EQ(mail::dateText(when), "Mon, 7 Mar 2005 09:05:03 +0130");
    EXPECT_EQ(mail::dateText(when.toUTC()), "Mon, 7 Mar 2005 07:35:03 +0000");
    EXPECT_EQ(mail::dateText(when.toOffsetFromUtc(-12600)), "Mon, 7 Mar 2005 04:05:03 -0330");
}

TEST(ComposeHeaders, DateIsTheProgramsClock) {
    const auto before = sys::clock();
    sys::clock().now = [] {
        return QDateTime(QDate(2004, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, 7200);
    };
    EXPECT_EQ(header(wire(plainMessage()), "Date"), "Fri, 31 Dec 2004 23:59:59 +0200");
    sys::clock() = before;
}

TEST(ComposeHeaders, MessageIdContainsTheSendersDomain) {
    mail::Composer composer;
    const auto composed = composer.compose(plainMessage());
    ASSERT_TRUE(composed.ok());
    EXPECT_EQ(header(wholeOf(composed.value().text), "Message-ID"), composed.value().messageId);
    const QRegularExpression form("\\A<[a-z0-9]+(\\.[a-z0-9]+)*@orto\\.example>\\z");
    EXPECT_TRUE(form.match(QString::fromLatin1(composed.value().messageId)).hasMatch());
}

TEST(ComposeHeaders, ManyIdentifiersAreUnique) {
    constexpr int ofEach = testing_support::repetitions(250000);
    const QDateTime now = QDateTime::currentDateTime();
    QSet<QByteArray> seen;
    seen.reserve(4 * ofEach);
    for (int source = 0; source < 4; ++source) {
        mail::UniqueWords words;
        for (int i = 0; i < ofEach; ++i)
            seen.insert(words.next(now));
    }
    EXPECT_EQ(seen.size(), 4 * ofEach);
}

TEST(ComposeHeaders, EachMessageOfARunHasItsOwnMessageId) {
    QSet<QByteArray> seen;
    mail::Composer first;
    mail::Composer second;
    for (int i = 0; i < 500; ++i) {
        seen.insert(first.compose(plainMessage()).value().messageId);
        seen.insert(second.compose(plainMessage()).value().messageId);
    }
    EXPECT_EQ(seen.size(), 1000);
}

TEST(ComposeHeaders, PriorityIsInThreeHeaders) {
    auto message = plainMessage();
    message.Priority = 1;
    EXPECT_EQ(header(wire(message), "X-Priority"), "1 (Highest)");
    EXPECT_EQ(header(wire(message), "Importance"), "high");
    EXPECT_EQ(header(wire(message), "Priority"), "urgent");
    message.Priority = 5;
    EXPECT_EQ(header(wire(message), "X-Priority"), "5 (Lowest)");
    EXPECT_EQ(header(wire(message), "Importance"), "low");
    EXPECT_EQ(header(wire(message), "Priority"), "non-urgent");
}

TEST(ComposeHeaders, NormalPriorityIsNotMentioned) {
    for (const int priority : {3, 0, 2, 4, -1, 6}) {
        auto message = plainMessage();
        message.Priority = priority;
        EXPECT_TRUE(headers(wire(message), "X-Priority").empty());
        EXPECT_TRUE(headers(wire(message), "Importance").empty());
        EXPECT_TRUE(headers(wire(message), "Priority").empty());
    }
}

QByteArray unsubscribeOf(const QString& html) {
    auto message = plainMessage();
    message.UnsubscribeLink = mail::markedUnsubscribe(html);
    const QByteArray data = wire(message);
    EXPECT_EQ(complaintAbout(data).toStdString(), "");
    return header(data, "List-Unsubscribe");
}

std::string listIdOf(const QString& sender) {
    auto message = plainMessage();
    message.FromAddress = sender;
    const QByteArray data = wire(message);
    EXPECT_EQ(complaintAbout(data).toStdString(), "");
    const auto found = headers(data, "List-Id");
    return found.empty() ? std::string() : found.front().toStdString();
}

TEST(ComposeHeaders, ListIsNamedAfterTheSender) {
    EXPECT_EQ(listIdOf("info@orto.example"), "<info.orto.example>");
    EXPECT_EQ(listIdOf("o'neil+news.letter@orto.example"), "<o'neil+news.letter.orto.example>");
    EXPECT_EQ(listIdOf("\"a b.\"@orto.example"), "<a%20b%2E.orto.example>");
    EXPECT_EQ(listIdOf(QStringLiteral("niccolò@caffè.example")), "<niccol%C3%B2.xn--caff-8oa.example>");
}

TEST(ComposeHeaders, ListHasNoNameWhereTheSenderHasNoDomainOrTooLongOne) {
    EXPECT_EQ(listIdOf("info@[192.0.2.1]"), "");
    EXPECT_EQ(listIdOf(QStringLiteral("è").repeated(90) + "@orto.example"), "");
    EXPECT_EQ(listIdOf("\"\"@orto.example"), "");
}

TEST(ComposeHeaders, UnsubscribingIsAMailToTheSender) {
    EXPECT_EQ(unsubscribeOf("<a href='http://x.it'>x</a>"), "<mailto:info@orto.example?subject=unsubscribe>");
    auto message = plainMessage();
    message.FromAddress = "\"a b?c\"@orto.example";
    EXPECT_EQ(header(wire(message), "List-Unsubscribe"),
              "<mailto:%22a%20b%3Fc%22@orto.example?subject=unsubscribe>");
}

TEST(ComposeHeaders, MarkedLinkTakesThePlaceOfTheMail) {
    EXPECT_EQ(unsubscribeOf("<a rel=\"nofollow Unsubscribe\" href=\"https://x.it/u?a=1&amp;b=2\">x</a>"),
              "<https://x.it/u?a=1&b=2>");
    EXPECT_EQ(
        unsubscribeOf("<A HREF=mailto:via@x.it REL=unsubscribe>x</A><a rel=unsubscribe href=http://y.it>"),
        "<mailto:via@x.it>");
}

TEST(ComposeHeaders, MarkedLinkThatCannotBeInAHeaderIsSkipped) {
    const QByteArray mail = "<mailto:info@orto.example?subject=unsubscribe>";
    EXPECT_EQ(unsubscribeOf("<a rel=unsubscribe href='javascript:x()'>x</a>"), mail);
    EXPECT_EQ(unsubscribeOf("<a rel=unsubscribe>x</a>"), mail);
    EXPECT_EQ(unsubscribeOf("<!-- <a rel=unsubscribe href='http://x.it'> -->"), mail);
    EXPECT_EQ(unsubscribeOf("<a rel=unsubscribe href='http://x.it/" + QString(2000, 'x') + "'>x</a>"), mail);
}

TEST(ComposeHeaders, MarkedLinkWithoutATargetOfItsOwnIsSkipped) {
    for (const char* href :
         {":::campo1:::", "https://:::campo1:::/u", "https://:::campo1:::@x.it/u",
          "https://x.it:::campo1:::/u", "https:///u", "mailto::::email:::", "mailto:?to=a@b.it",
          "mailto:a@b.it,c@d.it", "http://a b.it/", "https://user:pass@x.it/"})
        EXPECT_EQ(mail::markedUnsubscribe(QStringLiteral("<a rel=unsubscribe href='%1'>").arg(href)),
                  QString())
            << href;
    for (const char* href : {"https://x.it/:::campo1:::?e=:::email:::", "mailto:a@b.it?subject=:::email:::"})
        EXPECT_EQ(mail::markedUnsubscribe(QStringLiteral("<a rel=unsubscribe href='%1'>").arg(href)), href);
}

TEST(ComposeHeaders, LinkInTheBodyAloneIsNotLookedAt) {
    auto message = plainMessage();
    message.BodyHtml = "<a rel=unsubscribe href='https://x.it/u'>x</a>";
    EXPECT_EQ(header(wire(message), "List-Unsubscribe"), "<mailto:info@orto.example?subject=unsubscribe>");
}

TEST(ComposeHeaders, MarkedLinkAddsNoHeader) {
    const QByteArray link = unsubscribeOf("<a rel=unsubscribe href='https://x.it/a\r\nBcc: b@c.it> <'>x</a>");
    EXPECT_TRUE(link.startsWith('<') && link.endsWith('>')) << link.toStdString();
    EXPECT_EQ(link.count('<'), 1);
    EXPECT_FALSE(link.contains(' '));
    EXPECT_FALSE(link.contains("%0D"));
    EXPECT_EQ(unsubscribeOf(QStringLiteral("<a rel=unsubscribe href='https://x.it/perché no'>x</a>")),
              "<https://x.it/perch%C3%A9%20no>");
}

}  // namespace

}  // namespace compose_headers_test
