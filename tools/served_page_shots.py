#!/usr/bin/env python3
"""Makes the guides' pictures of the page a pupil sees on a tablet.

    tools/served_page_shots.py build/bin/served_drill_harness docs/

Serves the drill on the loopback, signs a pupil in on each screen size,
starts level 5 and types an answer, and saves the board (and the sign-in on
a phone) as page-<size>.png.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

if os.path.exists('/usr/bin/python3') and os.path.realpath(sys.executable) != os.path.realpath('/usr/bin/python3'):
    os.execv('/usr/bin/python3', ['/usr/bin/python3'] + sys.argv)

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

SIZES = {'chromebook-1366x768': (1366, 768), 'ipad-1024x768': (1024, 768),
         'ipad-768x1024': (768, 1024), 'phone-360x640': (360, 640)}


def main(harness, out):
    records = tempfile.mkdtemp(prefix='shots-records-') + '/'
    server = subprocess.Popen([harness, records], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    url = 'http://127.0.0.1:%s/' % server.stdout.readline().split()[1]
    try:
        for label, (width, height) in SIZES.items():
            options = webdriver.ChromeOptions()
            options.binary_location = '/usr/bin/chromium'
            for arg in ('--headless=new', '--no-sandbox', '--disable-gpu', '--hide-scrollbars', '--lang=ja',
                        '--no-proxy-server', '--window-size=%d,%d' % (width, height)):
                options.add_argument(arg)
            d = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
            d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                              {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': width < 800})
            wait = WebDriverWait(d, 10, poll_frequency=0.05)
            d.get(url)
            wait.until(lambda d: d.find_element(By.ID, 'name').is_displayed())
            d.find_element(By.ID, 'name').send_keys('さくら')
            if label.startswith('phone'):
                d.save_screenshot(os.path.join(out, 'page-%s-signin.png' % label))
            d.find_element(By.CSS_SELECTOR, '#signinForm button.start').click()
            wait.until(lambda d: d.find_elements(By.CSS_SELECTOR, 'button.level[data-level="5"]'))
            d.find_element(By.CSS_SELECTOR, 'button.level[data-level="5"]').click()
            wait.until(lambda d: d.find_element(By.ID, 'keypad').is_displayed())
            for key in ('key1', 'keyPoint', 'key2'):
                d.find_element(By.ID, key).click()
                time.sleep(0.1)
            time.sleep(0.5)
            d.save_screenshot(os.path.join(out, 'page-%s.png' % label))
            d.quit()
    finally:
        server.stdin.close()
        server.wait(timeout=10)
        shutil.rmtree(records, ignore_errors=True)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
