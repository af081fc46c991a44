"""Cuts pictures out of SVG sheets.

A picture is a group with a `data-file` attribute. Its child `<rect class="frame">` is its canvas, in the group's own
coordinates, so a group's transform and its ancestors only arrange the sheet and never change the picture.
"""

import copy
import re
import subprocess
import xml.etree.ElementTree as ET
from functools import partial

from recipe import Recipe, SourceError

SVG = "{http://www.w3.org/2000/svg}"
INCLUDE = "{http://www.w3.org/2001/XInclude}include"
PAGE_ATTRIBUTES = ("viewBox", "width", "height")
REFERENCE = re.compile(r"url\(#([^)]+)\)")

ET.register_namespace("", SVG.strip("{}"))


def recipes(sources):
    for sheet in sorted(sources.glob("art/**/*.svg")) + sorted(sources.glob("particles/**/*.svg")):
        root = load(sheet)
        elements = elements_by_id(sheet, root)
        for group in root.iterfind(".//*[@data-file]"):
            document = cut_out(sheet, root, elements, group)
            yield Recipe(group.get("data-file"), sheet, document, partial(render, document))


def load(sheet):
    """The sheet with its includes in place. An included file lends its drawings but keeps its pictures."""
    try:
        root = ET.parse(sheet).getroot()
    except (ET.ParseError, OSError) as error:
        raise SourceError(f"{sheet}: {error}") from error
    for parent in list(root.iter()):
        for index, child in enumerate(parent):
            if child.tag == INCLUDE:
                parent[index] = load(sheet.parent / child.get("href"))
                for element in parent[index].iter():
                    element.attrib.pop("data-file", None)
    return root


def elements_by_id(sheet, root):
    elements = {}
    for element in root.iterfind(".//*[@id]"):
        first = elements.setdefault(element.get("id"), element)
        if first is not element and ET.tostring(first).strip() != ET.tostring(element).strip():
            raise SourceError(f'{sheet}: two elements have the id "{element.get("id")}"')
    return elements


def references(tree):
    for element in tree.iter():
        for name, value in element.attrib.items():
            if name.endswith("href") and value.startswith("#"):
                yield value[1:]
            yield from REFERENCE.findall(value)
        if element.tag == SVG + "style":
            yield from REFERENCE.findall(element.text or "")


def cut_out(sheet, root, elements, group):
    """A document of the picture and just what it refers to, so that editing a neighbour does not rebuild it."""
    name = group.get("data-file")
    frame = group.find(SVG + "rect[@class='frame']")
    if frame is None:
        raise SourceError(f'{sheet}: "{name}" has no frame')
    x, y, width, height = (frame.get(key, "0") for key in ("x", "y", "width", "height"))
    if not (width.isdigit() and height.isdigit()):
        raise SourceError(f'{sheet}: the frame of "{name}" needs a whole width and height')

    style = {key: value for key, value in root.attrib.items() if key not in PAGE_ATTRIBUTES}
    document = ET.Element(SVG + "svg", style, viewBox=f"{x} {y} {width} {height}", width=width, height=height)
    picture = copy.copy(group)
    picture.attrib = {key: value for key, value in group.attrib.items() if key not in ("transform", "display")}
    definitions = ET.SubElement(document, SVG + "defs")
    definitions.extend(root.iter(SVG + "style"))
    document.append(picture)

    present = {element.get("id") for element in document.iter()}
    wanted = list(references(document))
    while wanted:
        key = wanted.pop()
        if key in present:
            continue
        if key not in elements:
            raise SourceError(f'{sheet}: "{name}" refers to "#{key}", which is not there')
        definitions.append(elements[key])
        present.update(element.get("id") for element in elements[key].iter())
        wanted.extend(references(elements[key]))
    return ET.tostring(document)


def render(document, target):
    subprocess.run(["rsvg-convert", "--format=png", "--output", target], input=document, check=True)
