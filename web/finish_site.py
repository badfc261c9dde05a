#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finishes the browser site beside the linked tarnivel.js and tarnivel.wasm.

  finish_site.py --source web/ --site build/web --single-file-program tarnivel_single_file.js
                 --icon-tool build/tarnivel_icon --zip build/tarnivel-web.zip
                 --licence LICENSES/GPL-3.0-or-later.txt --licence .../OFL-Terminus.txt

Writes into the site: the page files, the app's icons and manifest, the build stamp
(index.html names its files as FILE?build=HASH, HASH from the content of the whole
build, and the service worker caches them under that name), tarnivel.html (the page
with the program inside, for opening from a folder), LIESMICH.txt, the licence texts
(the program's and the embedded cell font's, by their file names), and a .gz and .br
copy beside every text file for servers that serve them. The zip holds the site
without the compressed copies, in a folder tarnivel-web/.
"""
import argparse
import base64
import gzip
import hashlib
import json
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

PAGE = 'index.html'
SINGLE_FILE = 'tarnivel.html'
SERVICE_WORKER = 'service_worker.js'
README = 'LIESMICH.txt'
LINKED = ['tarnivel.js', 'tarnivel.wasm']
ICON_NAME = 'tarnivel'
ICON_SIZES = [48, 192, 512]      # 48: the tab's icon; 192 and 512: the app's
APP_ICON_SIZES = [192, 512]
MASKABLE_SIZE = 512
COMPRESSED_SUFFIXES = {'.html', '.js', '.css', '.wasm', '.webmanifest', '.txt'}
ZIP_FOLDER = 'tarnivel-web'
HASH_LENGTH = 16
ZIP_TIME = (2000, 1, 1, 0, 0, 0)

# A file of the site named by the page: src="..." or href="..." with a relative path.
LOCAL_REFERENCE = re.compile(r'(src|href)="(?![a-z]+:|#|/)([^"?#]+)"')
SCRIPT_TAG = re.compile(r'<script src="([^"]+)"></script>')
STYLESHEET_TAG = re.compile(r'<link rel="stylesheet" href="([^"]+)">')
ICON_TAG = re.compile(r'<link rel="icon" href="([^"]+)">')
APP_ONLY_TAG = re.compile(r'\s*<link rel="(?:manifest|apple-touch-icon)" href="[^"]+">')
# The served page's early fetches of the program, which the single file has inside.
PRELOAD_TAG = re.compile(r'\s*<!--[^>]*loader\.js takes them[^>]*-->\s*(?:<link rel="preload" [^>]+>\s*)+(?=\n)')


# Files from elsewhere that index.html names by their file name (the QR encoder from
# npm), by that name.
BUNDLED = {}


def source_file(source, name):
    """Where a file index.html names comes from: the source folder, or a bundled file."""
    return BUNDLED.get(name, source / name)


def page_sources(source):
    """The files index.html names that lie beside it in the source or are bundled (its
    scripts, styles and manifest; the icons are drawn), in the order it names them."""
    page = (source / PAGE).read_text(encoding='utf-8')
    names = dict.fromkeys(m.group(2) for m in LOCAL_REFERENCE.finditer(page))
    return [name for name in names if source_file(source, name).is_file()]


def check_page_references(source):
    """Every file index.html names is in the source, drawn or linked here."""
    page = (source / PAGE).read_text(encoding='utf-8')
    made = LINKED + [name for name, _, _ in icon_files()]
    missing = [m.group(2) for m in LOCAL_REFERENCE.finditer(page)
               if m.group(2) not in made and not source_file(source, m.group(2)).is_file()]
    if missing:
        sys.exit(f'finish_site.py: index.html names files that are not there: {", ".join(missing)}')


def copy_page_files(source, site, licences):
    for name in [PAGE, README] + page_sources(source):
        shutil.copyfile(source_file(source, name), site / name)
    for licence in licences:
        shutil.copyfile(licence, site / licence.name)


def icon_files():
    """The icons of the site: (file name in icons/, size, maskable)."""
    plain = [(f'icons/{ICON_NAME}-{size}.png', size, False) for size in ICON_SIZES]
    return plain + [(f'icons/{ICON_NAME}-maskable-{MASKABLE_SIZE}.png', MASKABLE_SIZE, True)]


def draw_icons(icon_tool, site):
    (site / 'icons').mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for name, size, maskable in icon_files():
            option = ['--maskable'] if maskable else []
            subprocess.run([icon_tool, *option, scratch, 'icon', str(size)], check=True)
            shutil.copyfile(Path(scratch) / f'{size}x{size}' / 'apps' / 'icon.png', site / name)


def check_manifest_icons(site):
    """The manifest names exactly the icons drawn, so that neither goes stale."""
    manifest = json.loads((site / 'manifest.webmanifest').read_text(encoding='utf-8'))
    named = sorted(icon['src'] for icon in manifest['icons'])
    drawn = sorted(name for name, size, _ in icon_files() if size in APP_ICON_SIZES)
    if named != drawn:
        sys.exit(f'finish_site.py: the manifest names {named}, the build draws {drawn}')


def site_files(source):
    """Every file the served site consists of, the page first (as the cache lists them)."""
    named = [name for name in page_sources(source) if not name.startswith('icons/')]
    return [PAGE] + named + LINKED + [name for name, _, _ in icon_files()]


def build_hash(site, source):
    """The hash of every file of the build, and of the service worker before its stamp."""
    digest = hashlib.sha256()
    for name in site_files(source):
        digest.update(name.encode() + b'\0' + (site / name).read_bytes() + b'\0')
    digest.update((source / SERVICE_WORKER).read_bytes())
    return digest.hexdigest()[:HASH_LENGTH]


def stamp_page(site, stamp):
    """index.html names its files with the stamp; the loader also learns the wasm's size."""
    page = (site / PAGE).read_text(encoding='utf-8')
    page = LOCAL_REFERENCE.sub(lambda m: f'{m.group(1)}="{m.group(2)}?build={stamp}"', page)
    wasm_bytes = (site / 'tarnivel.wasm').stat().st_size
    page = page.replace(f'src="loader.js?build={stamp}"',
                        f'src="loader.js?build={stamp}" data-wasm-bytes="{wasm_bytes}"')
    (site / PAGE).write_text(page, encoding='utf-8')


def stamp_service_worker(source, site, stamp):
    files = ', '.join(json.dumps(name) for name in site_files(source))
    worker = (source / SERVICE_WORKER).read_text(encoding='utf-8')
    worker = worker.replace("'@BUILD@'", json.dumps(stamp)).replace('[@FILES@]', f'[{files}]')
    (site / SERVICE_WORKER).write_text(worker, encoding='utf-8')


def inline_script(code):
    return '<script>' + code.replace('</script', '<\\/script') + '</script>'


def single_file_page(source, site, program):
    """The page with everything inside: styles, scripts, the favicon, the program and its
    wasm. No manifest and no service worker: neither works from a file."""
    page = (source / PAGE).read_text(encoding='utf-8')
    page = APP_ONLY_TAG.sub('', page)
    page = PRELOAD_TAG.sub('', page)
    page = ICON_TAG.sub(lambda m: '<link rel="icon" href="data:image/png;base64,'
                        + base64.b64encode((site / m.group(1)).read_bytes()).decode() + '">', page)
    page = STYLESHEET_TAG.sub(lambda m: '<style>' + (site / m.group(1)).read_text(encoding='utf-8') + '</style>', page)

    def script(match):
        inlined = inline_script((site / match.group(1)).read_text(encoding='utf-8'))
        if match.group(1) == 'loader.js':
            inlined += '\n  ' + inline_script(Path(program).read_text(encoding='utf-8'))
        return inlined
    page = SCRIPT_TAG.sub(lambda m: script(m), page)
    (site / SINGLE_FILE).write_text(page, encoding='utf-8')


def compress(site):
    """A .gz and a .br copy beside every text file (and the wasm)."""
    brotli = shutil.which('brotli')
    if brotli is None:
        sys.exit('finish_site.py: brotli is missing (scripts/web installs it)')
    for path in sorted(site.rglob('*')):
        if path.suffix not in COMPRESSED_SUFFIXES or not path.is_file():
            continue
        data = path.read_bytes()
        Path(f'{path}.gz').write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
        compressed = subprocess.run([brotli, '--best', '--stdout', str(path)], check=True, capture_output=True).stdout
        Path(f'{path}.br').write_bytes(compressed)


def write_zip(site, zip_path):
    """The site to copy onto a stick or a share, without the copies for servers."""
    zip_path.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(zip_path, 'w', compression=zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path in sorted(site.rglob('*')):
            if not path.is_file() or path.suffix in ('.gz', '.br'):
                continue
            entry = zipfile.ZipInfo(f'{ZIP_FOLDER}/{path.relative_to(site).as_posix()}', ZIP_TIME)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, path.read_bytes())


def remove_old_compressed_copies(site):
    for path in site.rglob('*'):
        if path.suffix in ('.gz', '.br'):
            path.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--source', type=Path, required=True)
    parser.add_argument('--site', type=Path, required=True)
    parser.add_argument('--single-file-program', required=True)
    parser.add_argument('--icon-tool', required=True)
    parser.add_argument('--zip', type=Path, required=True)
    parser.add_argument('--bundle', type=Path, action='append', default=[],
                        help='a file from elsewhere that index.html names by its file name')
    parser.add_argument('--licence', type=Path, action='append', default=[],
                        help='a licence text, written into the site under its file name')
    arguments = parser.parse_args()
    BUNDLED.update({path.name: path for path in arguments.bundle})
    source, site = arguments.source, arguments.site
    remove_old_compressed_copies(site)
    check_page_references(source)
    copy_page_files(source, site, arguments.licence)
    draw_icons(arguments.icon_tool, site)
    check_manifest_icons(site)
    stamp = build_hash(site, source)
    single_file_page(source, site, arguments.single_file_program)
    stamp_page(site, stamp)
    stamp_service_worker(source, site, stamp)
    compress(site)
    write_zip(site, arguments.zip)


if __name__ == '__main__':
    main()
