import json
INK="#4A2E2A"
def sprite(svg=None, size=(1,1), layer="UI", order=0, shape=None, color=None, pivot=None):
    c={"type":"SpriteRenderer","size":list(size),"sortingLayer":layer,"sortingOrder":order}
    if svg: c["sprite"]=svg
    if shape: c["shape"]=shape
    if color: c["color"]=color
    if pivot: c["pivot"]=list(pivot)
    return c
def text(t="", size=0.34, order=20, width=0, bold=False, color=INK):
    c={"type":"TextRenderer","text":t,"fontSize":size,"sortingLayer":"TextMeni","sortingOrder":order,"color":color}
    if width: c["maxWidth"]=width
    if bold: c["bold"]=True
    return c
def box(w,h): return {"type":"Collider","shape":"box","size":[w,h]}
def obj(name,pos=(0,0,0),comps=(),children=(),active=True,layer="UI",scale=None):
    o={"name":name,"layer":layer,"position":list(pos)}
    if not active: o["active"]=False
    if scale is not None: o["scale"]=scale
    if comps: o["components"]=list(comps)
    if children: o["children"]=list(children)
    return o
def pill(name,pos,label_name,order):
    return obj(name,pos,[sprite("art/first/button_pill.svg",(2.7,0.9),"TextMeni",order),box(2.7,0.9)],
               [obj(label_name,(0,0.03,-0.01),[text("",0.36,order+2,2.4,True)])])
def closeBtn(pos,order):
    return obj("xDugme",pos,[sprite("art/ui/button_round.svg",(0.8,0.8),"TextMeni",order),{"type":"Collider","shape":"circle","radius":0.4}],
               [obj("Ikona",(0,0.02,-0.01),[sprite("art/ui/close.svg",(0.5,0.5),"TextMeni",order+1)])])
def dim(order):
    return obj("Zatamni",(0,0,0.05),[sprite(None,(14,14),"TextMeni",order,"rect","#4A2E2ACC"),box(14,14)])
def panel(order,h=6.2):
    return obj("Pozadina",(0,0.2,0),[sprite("art/ui/panels/panel.svg",(5.1,h),"TextMeni",order),box(5.1,h)])

bar_track = lambda name, bar, order: obj(name,(0,-3.95,0),[],[
    obj("Okvir",(0,0,0),[sprite("art/first/bar_frame.svg",(4.3,0.48),"UI",order)]),
    obj("Traka",(-1.95,0.02,-0.01),[],[obj(bar,(0,0,0),[],[
        obj("Ispuna",(0.5,0,0),[sprite(None,(1,1.05),"UI",order+1,"rect","#F28B82")])],scale=[0,1,1])],scale=[0.3,0.3,1])])

objects=[
 {"name":"Main Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera","orthographicSize":5,"depth":0,"cullingMask":["Default"],"backgroundColor":"#f6e7d2"}]},
 {"name":"HudCamera","position":[0,0,-10],"components":[{"type":"Camera","orthographicSize":5,"depth":1,"cullingMask":["UI"],"clearColor":False,"ambientLit":False}]},
 obj("Pozadina",(0,0,5),[sprite("art/rooms/play_room.svg",(10,10),"Zadnji",0)],layer="Default"),
 obj("Svetlo",(0,0,4),[sprite(None,(14,14),"Zadnji",1,"rect","#FFF6EA73")],layer="Default"),
 dict(obj("Macka",(0,-2.35,0),layer="Default",scale=0.85),prefab="Macka"),
 obj("Naslov",(0,3.55,0),[text("Maca",1.35,5,0,True)],[
    obj("Sapa1",(-1.85,0.45,0),[sprite("art/first/paw.svg",(0.62,0.62),"UI",4)]),
    obj("Sapa2",(1.9,-0.35,0),[sprite("art/first/paw.svg",(0.5,0.5),"UI",4)])]),
 obj("PrvaScena",layer="Default",comps=[{"type":"prvaScena"}]),
 obj("GooglePlay",layer="Default",comps=[{"type":"GPlaySkripta"}]),
 obj("Tekstovi",layer="Default",comps=[{"type":"xmlPrvaScena",
    "TextMic":"/MikrofonEkranAndroid2/Poruka:TextRenderer",
    "TextContinue":"/Loader/ContinueButton/Tekst:TextRenderer",
    "otherTexts":["/MikrofonEkranAndroid/Naslov:TextRenderer","/MikrofonEkranAndroid2/Naslov:TextRenderer",
                  "/MikrofonEkranAndroid/OKDdduggme/Tekst:TextRenderer","/MikrofonEkran/OKDugme/Tekst:TextRenderer",
                  "/MikrofonEkranAndroid2/OKDdduggme/Tekst:TextRenderer","/MikrofonEkran/Poruka:TextRenderer",
                  "/LoaderPravi/Tekst:TextRenderer"],
    "indexes":[101,101,102,102,103,112,113]}]),
 obj("Zvuk",layer="Default",comps=[{"type":"AudioSource","clip":"sounds/button_click.json"}]),
 obj("Komunikacija",layer="Default",comps=[{"type":"Komunikacija","prvascena":"/PrvaScena","loader":"/Loader",
    "mikrofonEkranAndroid":"/MikrofonEkranAndroid","mikrofonEkranAndroid2":"/MikrofonEkranAndroid2",
    "blokadazbogChartboost":"/Komunikacija/Blokada"}],
    children=[obj("Blokada",(0,0,-6),[sprite(None,(40,40),"TextMeni",90,"rect","#2B1D2299"),box(40,40)],active=False)]),
 obj("Loader",(0,0,0),[{"type":"FakeLoader","HudCamera":"/HudCamera:Camera","buttonObject":"/Loader/ContinueButton",
    "komunikacija":"/Komunikacija:Komunikacija","loaderObject":"/Loader/TimedBar","loaderBar":"/Loader/TimedBar/Traka/LoaderBar",
    "mikrofonEkran":"/MikrofonEkran","dugme":"/Zvuk:AudioSource","loaderPravi":"/LoaderPravi"}],
    [bar_track("TimedBar","LoaderBar",10), dict(pill("ContinueButton",(0,-3.95,-0.02),"Tekst",12),active=False)],active=False),
 obj("LoaderPravi",(0,0,0),[{"type":"RealLoader","loader_bar":"/LoaderPravi/Bar/Traka/LoaderBar","Ugasi":"/Loader"}],
    [bar_track("Bar","LoaderBar",10), obj("Tekst",(0,-3.35,0),[text("",0.3,12)])],active=False),
 obj("MikrofonEkranAndroid",(0,0,-3),[{"type":"MikrofonEkranPrvaScenaAndroid","hudCamera":"/HudCamera:Camera","loader":"/Loader",
    "xmlParser":"/Tekstovi:xmlPrvaScena","titleText":"/MikrofonEkranAndroid/Poruka:TextRenderer"}],
    [dim(30),panel(31),obj("Naslov",(0,2.75,-0.01),[text("",0.44,35,3.6,True)]),
     obj("Ikona",(0,1.65,-0.01),[sprite("art/first/microphone.svg",(1.2,1.2),"TextMeni",33)]),
     obj("Poruka",(0,0.0,-0.01),[text("",0.3,35,4.3)]),
     pill("OKDdduggme",(0,-2.05,-0.02),"Tekst",33),closeBtn((2.1,2.95,-0.02),33)],active=False),
 obj("MikrofonEkranAndroid2",(0,0,-3),[{"type":"MikrofonEkranPrvaScenaAndroid2","hudCamera":"/HudCamera:Camera","loader":"/Loader"}],
    [dim(30),panel(31),obj("Naslov",(0,2.75,-0.01),[text("",0.44,35,3.6,True)]),
     obj("Ikona",(0,1.65,-0.01),[sprite("art/first/microphone.svg",(1.2,1.2),"TextMeni",33)]),
     obj("Poruka",(0,0.1,-0.01),[text("",0.32,35,4.3)]),
     pill("OKDdduggme",(0,-2.05,-0.02),"Tekst",33),closeBtn((2.1,2.95,-0.02),33)],active=False),
 obj("MikrofonEkran",(0,0,-3),[{"type":"mikrofonEkran","hudCamera":"/HudCamera:Camera","loader":"/Loader"}],
    [dim(30),panel(31,4.2),obj("Ikona",(0,1.25,-0.01),[sprite("art/first/microphone.svg",(1.0,1.0),"TextMeni",33)]),
     obj("Poruka",(0,0.15,-0.01),[text("",0.32,35,4.3)]),pill("OKDugme",(0,-1.15,-0.02),"Tekst",33)],active=False),
]
out="// The first scene: the host bridge (which runs the first-run set-up as it is made), the microphone\n// screens it may show, the timed bar with Continue, and the real loader of the main scene.\n// Written by assets-src/scenes/make_prva_scena.py.\n"
out+=json.dumps({"objects":objects},ensure_ascii=False,indent=1)+"\n"
open("assets/scenes/prvaScena.json","w").write(out)
