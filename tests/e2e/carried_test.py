#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A message file that came by mail names the user's private key, on the built program: the send window asks before anything
is sent, with "No" as the default button; nothing is sent then, and the key is sent only when the user agrees.

    carried_test.py BUILD_FOLDER
"""
import mailbox
import os

import desktop
from desktop import ADDRESS, NAME, fail, wait_for
import samples

desktop.inside()
from accessible import Window, choose_file, has, leave  # noqa: E402  looks for the bus when it is imported
from keyboard_test import keys  # noqa: E402
import pyatspi  # noqa: E402

SECRET = "-----BEGIN OPENSSH PRIVATE KEY-----"


def make_program_folder(stage, port):
    table = samples.write_table(stage.work / "recipients.tsv", [("Ditta", NAME, ADDRESS)])
    samples.make_folder(stage.program_folder, port, table)


def receive(home):
    key = home / ".ssh" / "id_rsa"
    key.parent.mkdir(parents=True)
    key.write_text(SECRET, encoding="ascii")
    message = home / "offerta.mss"
    rows = ["[<INI-SUBJ>]Offerta[<END-SUBJ>]", "[<INI-PRIO>]NR[<END-PRIO>]", "[<INI-ALLG>]", str(key), "[<END-ALLG>]",
            "[<INI-MESS>]", "<HTML><BODY><P>Buongiorno</P></BODY></HTML>", "[<END-MESS>]", ""]
    message.write_bytes("\r\n".join(rows).encode("cp1252"))
    return key, message


def play(stage, program):
    home = stage.work / "casa"
    home.mkdir()
    server = desktop.MailServer(stage)
    make_program_folder(stage, server.port)
    key, message = receive(home)
    running = stage.start([program], env={**os.environ, "HOME": str(home)})
    main = Window("frame", "Vestrola")
    main.press("Invia messaggi")
    window = Window("dialog", "Invia messaggi")
    window.press("Apri messaggio")
    choose_file("Apri messaggio", message)

    window.press("Invia messaggi")
    question = Window("dialog", "Attenzione")
    question.find("table cell", str(key))
    desktop.picture(desktop.pictures() / "partenza.png")
    keys("Return")
    question.gone()
    wait_for(lambda: has(window.find("push button", "Invia messaggi"), pyatspi.STATE_SENSITIVE), "the window to be free")
    window.find("label", "Email da inviare: 1")

    window.press("Invia messaggi")
    question = Window("dialog", "Attenzione")
    if list(mailbox.Maildir(server.folder)):
        fail("a message went out though the answer was No")
    question.press("Sì")
    question.gone()
    window.find("label", "Email inviate: 1")
    arrived = list(mailbox.Maildir(server.folder))
    attached = [part.get_payload(decode=True) for part in arrived[0].walk() if part.get_filename() == "id_rsa"]
    if len(arrived) != 1 or attached != [SECRET.encode("ascii")]:
        fail(f"{len(arrived)} messages arrived, with {attached}")
    window.press("Chiudi")
    window.gone()
    leave(main)
    stage.ends(running, 0)
    print("asked before the user's key went out: not at all after No, once after Sì")


if __name__ == "__main__":
    desktop.run(play)
