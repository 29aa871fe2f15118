#!/usr/bin/env python3
"""Builds the demo tenant's served template tree from its source folder:
index.xml with the size and MD5 digest of each object's file filled in where
the source says "@SIZE@" and "@MD5@", and every package file (objects and
previews) copied beside it, one folder per package. "@BASE@" stays in the
index for the web-service stand-in to fill with its address. The tree is
made in a fresh folder beside the target and then moved in place; a missing
file or an unusable name stops the build."""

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


def package_file(source, package, name):
    path = os.path.join(source, package, name)
    if not os.path.isfile(path) or os.path.islink(path):
        raise TemplateTreeError("%s/%s: no such file" % (package, name))
    return path


def fill_object(element, source, package):
    """Checks the object's names and fills in its placeholders; answers the
    package files it needs."""
    name = element.get("name", "")
    check_file_name(name, package)
    path = package_file(source, package, name)
    with open(path, "rb") as data:
        content = data.read()
    if element.get("size") == "@SIZE@":
        element.set("size", str(len(content)))
    if element.get("hash") == "@MD5@":
        element.set("hash", hashlib.md5(content).hexdigest())
    files = [name]
    preview = element.get("previewImage", "")
    if preview:
        check_file_name(preview, package)
        package_file(source, package, preview)
        files.append(preview)
    return files


def build_tree(source, target):
    """Fills the index and copies the package files into the folder target."""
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
            for file_name in fill_object(element, source, name):
                shutil.copyfile(os.path.join(source, name, file_name), os.path.join(target, name, file_name))
    tree.write(os.path.join(target, "index.xml"), encoding="UTF-8", xml_declaration=True)


def replace_folder(source, target):
    fresh = target + ".new"
    shutil.rmtree(fresh, ignore_errors=True)
    try:
        build_tree(source, fresh)
    except BaseException:
        shutil.rmtree(fresh, ignore_errors=True)
        raise
    shutil.rmtree(target, ignore_errors=True)
    os.rename(fresh, target)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="folder with index.xml and one folder per package")
    parser.add_argument("--output", required=True, help="folder to create with the served tree")
    arguments = parser.parse_args()
    try:
        replace_folder(arguments.source, arguments.output)
    except TemplateTreeError as error:
        sys.exit("template_index.py: %s" % error)


if __name__ == "__main__":
    main()
