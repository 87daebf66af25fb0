<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>TForm1</name>
    <message>
        <source>Zadaj  uhol otacania</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>Rychlost rotovania</source>
        <translation>Rotation speed</translation>
    </message>
    <message>
        <source>Paleta farieb</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Polomer</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Pocet stran</source>
        <translation>Sides</translation>
    </message>
    <message>
        <source>Vyska tolmeka</source>
        <translation>Prism height</translation>
    </message>
    <message>
        <source>Spracuj udaje</source>
        <translation>Process data</translation>
    </message>
    <message>
        <source>Rotuj horizontalne</source>
        <translation>Rotate horizontally</translation>
    </message>
    <message>
        <source>Rotuj vertikalne</source>
        <translation>Rotate vertically</translation>
    </message>
    <message>
        <source>Ukonci rotaciu</source>
        <translation>Stop rotation</translation>
    </message>
    <message>
        <source>Farba vyplne</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Hrubka ciary</source>
        <translation>Outline width</translation>
    </message>
    <message>
        <source>Kresliaca plocha</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>Poznamky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Subor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Kopirovat obrazok</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Ulozit obrazok...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Obrazok PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Obrazok SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>obrazok sa uklada len ako .png alebo .svg</source>
        <translation>a picture is saved only as .png or .svg</translation>
    </message>
    <message>
        <source>Obrazok sa nepodarilo ulozit do suboru %1: %2</source>
        <translation>The picture could not be saved to the file %1: %2</translation>
    </message>
    <message>
        <source>Ulozit obrazok</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Priecinok:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Nazov suboru:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Typ suboru:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Ulozit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zrusit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ulozit v rozliseni obrazovky</source>
        <translation>Save at screen resolution</translation>
    </message>
    <message>
        <source>Subor %1 uz existuje. Nahradit ho?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Ulozit animaciu</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Animacia GIF (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>animacia sa uklada len ako .gif</source>
        <translation>an animation is saved only as .gif</translation>
    </message>
    <message>
        <source>najprv stlacte &quot;Spracuj udaje&quot;</source>
        <translation>press &quot;Process data&quot; first</translation>
    </message>
    <message>
        <source>Ulozit animaciu...</source>
        <translation>Save animation...</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Autor programu:</source>
        <translation>Program author:</translation>
    </message>
    <message>
        <source>Verzia 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>O programe...</source>
        <translation>About...</translation>
    </message>
</context>
<context>
    <name>tolmek::JpegPictureView</name>
    <message>
        <source>Obrazok sa nepodarilo nacitat</source>
        <translation>The picture could not be read</translation>
    </message>
</context>
<context>
    <name>tolmek::PaletteBox</name>
    <message>
        <source>Farba #%1 (riadok %2, stlpec %3)</source>
        <translation>Colour #%1 (row %2, column %3)</translation>
    </message>
</context>
<context>
    <name>tolmek::ReadParameters</name>
    <message>
        <source>Uhol otacania musi byt vetcsi ako 0, uhol bol nastaveny na 1</source>
        <translation>The rotation angle must be greater than 0; the angle was set to 1</translation>
    </message>
    <message>
        <source>Uhol otacania musi byt mensi ako 361, uhol bol nastaveny na 360</source>
        <translation>The rotation angle must be less than 361; the angle was set to 360</translation>
    </message>
    <message>
        <source>Rychlost otacania musi byt vetcsia ako 10, rychlost bola nastavena na 10</source>
        <translation>The rotation speed must be greater than 10; the speed was set to 10</translation>
    </message>
    <message>
        <source>Polomer musi byt vetcsi ako 20, polomer je nastaveny na 20</source>
        <translation>The radius must be greater than 20; the radius is set to 20</translation>
    </message>
    <message>
        <source>Pocet stran Tolmeka musi byt vetcsi ako 4, pocet stran Tomleka je nastaveny na 4</source>
        <translation>The number of sides must be greater than 4; the number of sides is set to 4</translation>
    </message>
    <message>
        <source>Vyska musi byt vetcsia ako 150, vyska je nastaveny na 150</source>
        <translation>The height must be greater than 150; the height is set to 150</translation>
    </message>
</context>
<context>
    <name>tolmek::toolkit::MessageBoxes</name>
    <message>
        <source>(%1 znakov)</source>
        <translation>(%1 characters)</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
</TS>
