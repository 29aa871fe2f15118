#!/usr/bin/env python3
"""Builds the demo tenant's served template tree from its source folder:
index.xml with the size and MD5 digest of each object's file filled in where
the source says "@SIZE@" and "@MD5@", and every package file (objects and
previews) copied beside it, one folder per package. A package file is taken
from the folder of generated files (the template books the build makes) when
it is there, else from the source folder. "@BASE@" stays in the index for
the web-service stand-in to fill with its address. The tree is made in a
fresh folder beside the target and then moved in place; a missing file or
an unusable name stops the build."""

import argparse
import hashlib
import os
import shutil
import sys
import xml.etree.ElementTree as ElementTree

NAMESPACE = "http://www.lorvanta.de/schema/lorvanta/template"
OBJECT_ELEMENTS = ("Book", "Background", "Image", "Layout", "Graphic")


class TemplateTreeError(Exception):
    pass


def tag(name):
    return "{%s}%s" % (NAMESPACE, name)


def check_file_name(name, where):
    """The program accepts only names that stay one path component."""
    if (not name or name in (".", "..") or "/" in name or "\\" in name
            or any(ord(c) < 0x20 or 0x7f <= ord(c) <= 0x9f for c in name)):
        raise TemplateTreeError("%s: unusable file name %r" % (where, name))


def package_file(folders, package, name):
    """The path of a package file in the first of the folders holding it."""
    for folder in folders:
        path = os.path.join(folder, package, name)
        if os.path.isfile(path) and not os.path.islink(path):
            return path
    raise TemplateTreeError("%s/%s: no such file" % (package, name))


def fill_object(element, folders, package):
    """Checks the object's names and fills in its placeholders; answers the
    paths of the package files it needs."""
    name = element.get("name", "")
    check_file_name(name, package)
    path = package_file(folders, package, name)
    with open(path, "rb") as data:
        content = data.read()
    if element.get("size") == "@SIZE@":
        element.set("size", str(len(content)))
    if element.get("hash") == "@MD5@":
        element.set("hash", hashlib.md5(content).hexdigest())
    files = [path]
    preview = element.get("previewImage", "")
    if preview:
        check_file_name(preview, package)
        files.append(package_file(folders, package, preview))
    return files


def build_tree(source, generated, target):
    """Fills the index and copies the package files into the folder target."""
    folders = [generated, source] if generated else [source]
    ElementTree.register_namespace("", NAMESPACE)
    try:
        tree = ElementTree.parse(os.path.join(source, "index.xml"))
    except (OSError, ElementTree.ParseError) as error:
        raise TemplateTreeError("index.xml: %s" % error)
    if tree.getroot().tag != tag("Packages"):
        raise TemplateTreeError("index.xml: the root is not Packages")
    os.makedirs(target)
    for package in tree.getroot().iterfind(tag("Package")):
        name = package.get("name", "")
        check_file_name(name, "index.xml")
        os.makedirs(os.path.join(target, name))
        for element in package:
            if element.tag not in [tag(kind) for kind in OBJECT_ELEMENTS]:
                continue
            for path in fill_object(element, folders, name):
                shutil.copyfile(path, os.path.join(target, name, os.path.basename(path)))
    tree.write(os.path.join(target, "index.xml"), encoding="UTF-8", xml_declaration=True)


def replace_folder(source, generated, target):
    fresh = target + ".new"
    shutil.rmtree(fresh, ignore_errors=True)
    try:
        build_tree(source, generated, fresh)
    except BaseException:
        shutil.rmtree(fresh, ignore_errors=True)
        raise
    shutil.rmtree(target, ignore_errors=True)
    os.rename(fresh, target)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="folder with index.xml and one folder per package")
    parser.add_argument("--generated", help="folder with generated package files, one folder per package")
    parser.add_argument("--output", required=True, help="folder to create with the served tree")
    arguments = parser.parse_args()
    try:
        replace_folder(arguments.source, arguments.generated, arguments.output)
    except TemplateTreeError as error:
        sys.exit("template_index.py: %s" % error)


if __name__ == "__main__":
    main()
