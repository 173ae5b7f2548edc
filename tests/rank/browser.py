# SPDX-License-Identifier: GPL-3.0-or-later
"""The ranking's page in a real browser: headless Chromium, driven through
Selenium, opens the page, picks a saved score file in the form, submits it
and sees the new row at its rank; then a forged file and its refusal. The page
is valid HTML5 (tidy), needs no script, reads on a phone's width, and its
screenshots are saved for the README.

    python3 tests/rank/browser.py HERBRANK SCOREFILES SCREENSHOT_FOLDER
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rankprocess import USER, Folder, Server, check, make_file, make_files, request

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

program, scorefiles, shots = sys.argv[1], sys.argv[2], sys.argv[3]
os.makedirs(shots, exist_ok=True)
for tool in ("/usr/bin/chromium", "/usr/bin/chromedriver", "/usr/bin/tidy"):
    check(os.access(tool, os.X_OK), f"{tool} is missing: sh tools/setup.sh installs it")


def browser(profile):
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", "--hide-scrollbars", f"--user-data-dir={profile}"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def rows(driver, table):
    return [[cell.text for cell in row.find_elements(By.TAG_NAME, "td")]
            for row in driver.find_elements(By.CSS_SELECTOR, f"#{table} tbody tr")]


folder = Folder()
profile = tempfile.mkdtemp(prefix="herbrank-chromium-")
server = None
driver = None
try:
    database = "sqlite:" + folder.file("ranking.sqlite")
    # A ranking with some scores in it already, as mailed in.
    players = [("Anneke", 412345.5), ("Bram", 98765.43), ("Cor", 250000), ("Dirk", 5432.1), ("Els", 77777.77),
               ("Fenna", 1500.25), ("Gijs", 640000), ("Hanna", 33333.33), ("Ids", 999.99), ("Joost", 123456.78)]
    paths = [make_file(scorefiles, folder.file(f"mail{i}.txt"), name, money, int(money * 0.11), 100 + i)
             for i, (name, money) in enumerate(players)]
    subprocess.run([program, "import", "--database", database, *USER, *paths], check=True, capture_output=True)
    server = Server(program, database)

    # The player's file: 300000 Gulden ranks third, behind 640000 and 412345.5.
    mine = make_file(scorefiles, folder.file("nistory.txt"), "Jan de Vries", 300000.5, 31234, 7)
    forged = folder.file("forged.txt")
    with open(mine, "rb") as f:
        text = f.read().replace(b"Score : 300000.5", b"Score : 900000.5")
    with open(forged, "wb") as f:
        f.write(text)
    os.chmod(forged, 0o644)

    driver = browser(profile)
    driver.set_window_size(1100, 1500)
    driver.get(server.url + "/")
    check("The Internet Top 100" in driver.title, f"title {driver.title!r}")
    logo = driver.find_element(By.CSS_SELECTOR, "img.logo")
    check(driver.execute_script("return arguments[0].complete && arguments[0].naturalWidth", logo) > 0,
          "the logo did not load")
    check(len(rows(driver, "top")) == 10, "the list does not show the ten scores")

    # Enter the file through the form.
    driver.find_element(By.ID, "scorefile").send_keys(mine)
    driver.find_element(By.CSS_SELECTOR, "form button[type=submit]").click()
    WebDriverWait(driver, 20).until(expected_conditions.url_contains("?new="))
    marked = driver.find_element(By.CSS_SELECTOR, "#top tr.new")
    cells = [cell.text for cell in marked.find_elements(By.TAG_NAME, "td")]
    check(cells[:4] == ["3", "Jan de Vries", "300000.5", "31.234 kg"], f"the new row reads {cells}")
    note = driver.find_element(By.ID, "note").text
    check("at rank 3" in note, f"the note says {note!r}")
    check(rows(driver, "top")[2][1] == "Jan de Vries", "the new row is not third in the list")
    check(rows(driver, "latest")[0][1] == "Jan de Vries", "the new row is not the latest entry")
    driver.execute_script("window.scrollTo(0, 0)")
    driver.save_screenshot(os.path.join(shots, "ranking.png"))

    # A forged file is refused and says why.
    driver.find_element(By.ID, "scorefile").send_keys(forged)
    driver.find_element(By.CSS_SELECTOR, "form button[type=submit]").click()
    refusal = WebDriverWait(driver, 20).until(
        expected_conditions.presence_of_element_located((By.CSS_SELECTOR, ".note.refused"))).text
    check("the check lines do not match the score" in refusal, f"the refusal says {refusal!r}")
    check(len(rows(driver, "top")) == 11, "the forged file was entered")
    driver.save_screenshot(os.path.join(shots, "ranking-refused.png"))

    # On a phone's width nothing sticks out sideways.
    driver.set_window_size(390, 1700)
    driver.get(server.url + "/")
    wide = driver.execute_script("return document.documentElement.scrollWidth - window.innerWidth")
    check(wide <= 0, f"the page is {wide} pixels wider than a phone's screen")
    driver.save_screenshot(os.path.join(shots, "ranking-phone.png"))

    # No script at all, a content security policy, and valid HTML.
    status, page, headers = request(server.url + "/?new=" + "X" * 31)
    check(status == 200 and b"<script" not in page, "the page has a script")
    check("default-src 'none'" in headers.get("Content-Security-Policy", ""), "no content security policy")
    tidy = subprocess.run(["/usr/bin/tidy", "-q", "-e"], input=page, capture_output=True)
    check(tidy.returncode == 0, "tidy finds faults in the page:\n" + tidy.stderr.decode())
finally:
    if driver:
        driver.quit()
    if server:
        server.stop()
    shutil.rmtree(profile, ignore_errors=True)
    folder.remove()
print("the page in a browser: ok; screenshots in " + shots)
