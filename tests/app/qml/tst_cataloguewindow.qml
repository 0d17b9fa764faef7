import "Contrast.js" as Contrast
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The structure catalogue window opened from the road structure page: its selectors, the schema and phase display,
// the copy into the road project and the refresh of the road window, and the equivalent-temperature variant.
PageCase {
    id: tc

    property MainWindowHarness h

    // The structure page's catalogue button, then the notice's "Ok", as a user opens the window.
    function openCatalogue() {
        input.click(h.findInPage("btnCatalogue"));
        // The notice on the materials' 1998 catalogue, in either language.
        verify(h.findInPage("messageText").text.indexOf("1998") >= 0);
        tryVerify(function() {
            return h.findInPage("messageYes").visible;
        });
        input.click(h.findInPage("messageYes"));
        var loader = h.findInPage("bibStruct");
        tryCompare(loader, "status", 1);
        var win = loader.item;
        verify(win.visible);
        h.drawn(win.contentItem);
        return win;
    }

    function part(win, name) {
        var found = findChild(win.contentItem, name);
        verify(found !== null, "no " + name + " in the catalogue window");
        return found;
    }

    // Chooses a catalogue entry with the mouse (indices from 0): the network switch, the platform list, then a row of
    // each list, scrolled into sight first.
    function choose(win, network, fiche, traffic, platform) {
        if (part(win, "switchTypeVoie").checked !== (network === 1))
            input.click(part(win, "switchTypeVoie"));

        if (part(win, "comboPortance").currentIndex !== platform)
            input.pick(part(win, "comboPortance"), platform);

        input.clickRow(part(win, "lstvStructure"), fiche);
        input.clickRow(part(win, "lstvTrafic"), traffic);
        compare(part(win, "lstvStructure").currentIndex, fiche);
        compare(part(win, "lstvTrafic").currentIndex, traffic);
    }

    function schemaRow(win, i) {
        return part(win, "structSchema2D").get(i);
    }

    function roadStructure() {
        return h.find("mySession").getStdRoadProject().getStruct(0);
    }

    function catalogueEntry(network, fiche, traffic, platform) {
        return h.find("mySession").getStructureDB().getStruct(network, fiche, traffic, platform);
    }

    function cleanup() {
        testHelper.stopWatchingMessages();
        traducteur.selectLanguage("fr");
        var loader = h.win ? findChild(h.page(), "bibStruct") : null;
        if (loader)
            loader.active = false;

        h.close();
    }

    function test_startStateAndSelectors() {
        h.openRoadWindow();
        var win = openCatalogue();
        compare(win.title, "Bibliothèque des structures");
        verify(!part(win, "switchTypeVoie").checked);
        compare(part(win, "lstvStructure").count, 26);
        compare(part(win, "lstvTrafic").count, 8);
        compare(part(win, "lstvStructure").currentIndex, 0);
        compare(part(win, "lstvTrafic").currentIndex, 0);
        compare(part(win, "lstvStructure_0").text, "fiche 1 gb2/gb2");
        compare(part(win, "lstvTrafic_0").text, "tc1-30: NPL < 0,5");
        compare(part(win, "comboPortance").currentText, "plateforme pf2");
        compare(part(win, "cbPhase").currentText, "Phase 1");
        // The first entry has a title only: nothing to draw, nothing to take, no phase to choose.
        compare(part(win, "structSchema2D").count, 0);
        compare(part(win, "lblStructure2D").text, "Aucune structure disponible");
        verify(!part(win, "btnOk").enabled);
        verify(!part(win, "cbPhase").enabled);
        verify(!part(win, "lblPhase").enabled);
        // A click on a traffic row draws VRS sheet 1 tc4 PF2: three layers on the platform, bonded.
        // Tall enough for the whole traffic list to show.
        win.height = 800;
        h.drawn(win.contentItem);
        mouseClick(part(win, "lstvTrafic_3"));
        compare(part(win, "lstvTrafic").currentIndex, 3);
        compare(part(win, "structSchema2D").count, 4);
        compare(schemaRow(win, 0).texte, "eb-bbsg3 : 6 cm");
        compare(schemaRow(win, 1).texte, "gb2 : 12 cm");
        compare(schemaRow(win, 0).interfTxt, "collé");
        compare(schemaRow(win, 3).texte, "pf2 : infini");
        compare(schemaRow(win, 3).interfTxt, "");
        compare(schemaRow(win, 3).typeMat, "plateForme");
        verify(part(win, "btnOk").enabled);
        verify(part(win, "lblStructure2D").text.indexOf("couche de surface") === 0);
        // Every layer of the road variant weighs the same in the drawing, and its pictures are found.
        compare(win.htrStruct, 20);
        tryVerify(function() {
            var pictures = 0;
            for (var i = 0; i < 4; ++i) {
                var row = findChild(part(win, "schema2dBiblioStruct"), "materialPicture" + i);
                if (row && row.status === 1)
                    ++pictures;

            }
            return pictures === 4;
        }, 20000, "the four material pictures are loaded");
        // Turning to VRNS lists its 28 sheets, back on the first rows, at the platform class already chosen.
        input.pick(part(win, "comboPortance"), 2);
        input.click(part(win, "switchTypeVoie"));
        compare(part(win, "lstvStructure").count, 28);
        compare(part(win, "lstvStructure").model.get(27).nomStruct, "experimental bac/gb3");
        compare(part(win, "lstvTrafic").model.get(7).traf, "tc8-20: 43.5 < NPL");
        compare(part(win, "lstvStructure").currentIndex, 0);
        compare(part(win, "lstvTrafic").currentIndex, 0);
        compare(part(win, "comboPortance").currentIndex, 2);
        // VRNS sheet 1 tc1 is title-only; tc2 PF4 has two layers on pf4.
        verify(!part(win, "btnOk").enabled);
        mouseClick(part(win, "lstvTrafic_1"));
        compare(part(win, "structSchema2D").count, 3);
        compare(schemaRow(win, 2).texte, "pf4 : infini");
        verify(part(win, "btnOk").enabled);
    }

    // The lists move with the arrow keys, and the schema and the button follow the current rows.
    function test_keyboardRedraws() {
        h.openRoadWindow();
        var win = openCatalogue();
        var traffic = part(win, "lstvTrafic");
        // A click on the current row gives the list the keyboard.
        input.activate(traffic);
        input.clickRow(traffic, 0);
        tryVerify(function() {
            return traffic.activeFocus;
        });
        for (var i = 0; i < 3; ++i) {
            keyClick(Qt.Key_Down);
        }
        compare(traffic.currentIndex, 3);
        compare(part(win, "structSchema2D").count, 4);
        verify(part(win, "btnOk").enabled);
        keyClick(Qt.Key_Up);
        compare(part(win, "structSchema2D").count, 0);
        verify(!part(win, "btnOk").enabled);
        compare(part(win, "lblStructure2D").text, "Aucune structure disponible");
    }

    function test_phaseDisplayNotCopied() {
        h.openRoadWindow();
        var win = openCatalogue();
        // VRS sheet 15 tc4 PF2: four layers on the platform, phase 1.
        choose(win, 0, 14, 3, 0);
        compare(part(win, "structSchema2D").count, 5);
        verify(part(win, "cbPhase").enabled);
        verify(part(win, "lblPhase").enabled);
        compare(schemaRow(win, 2).interfTxt, "collé");
        input.pick(part(win, "cbPhase"), 1);
        // Phase 2: the interface between the two lowest layers above the platform shows sliding.
        compare(schemaRow(win, 2).interf, 1);
        compare(schemaRow(win, 2).interfTxt, "glissant");
        compare(schemaRow(win, 1).interfTxt, "collé");
        compare(catalogueEntry(0, 14, 3, 0).getLayer(2).getInterface(), 1);
        input.pick(part(win, "cbPhase"), 0);
        compare(schemaRow(win, 2).interfTxt, "collé");
        input.pick(part(win, "cbPhase"), 1);
        // The copy takes the catalogue's own interface, not the one shown.
        input.click(part(win, "btnOk"));
        compare(roadStructure().getLayerNb(), 5);
        compare(roadStructure().getLayer(2).getInterface(), 1);
        // A phase-0 entry disables the choice, which keeps its item and changes nothing.
        win = openCatalogue();
        choose(win, 0, 14, 3, 0);
        input.pick(part(win, "cbPhase"), 1);
        choose(win, 0, 0, 3, 0);
        verify(!part(win, "cbPhase").enabled);
        compare(part(win, "cbPhase").currentIndex, 1);
        compare(schemaRow(win, 1).interfTxt, "collé");
    }

    function test_copyIntoTheRoadProject() {
        h.openRoadWindow();
        var model = h.findInPage("structModelM");
        var title = roadStructure().getTitle();
        var win = openCatalogue();
        // VRNS sheet 28 tc8 PF4, the last cell of the catalogue.
        choose(win, 1, 27, 7, 2);
        compare(part(win, "structSchema2D").count, 4);
        compare(schemaRow(win, 0).texte, "eb-bbsg3 : 2,5 cm");
        compare(part(win, "lblStructure2D").text.indexOf("couche de surface"), 0);
        // Picking a structure is normal use: it prints nothing on the error output.
        testHelper.watchMessages();
        input.click(part(win, "btnOk"));
        // The road window closed the catalogue and shows the copied structure, platform 0.1 m thick.
        tryCompare(h.findInPage("bibStruct"), "active", false);
        testHelper.stopWatchingMessages();
        compare(testHelper.watchedMessages(), []);
        var s = roadStructure();
        var expected = [["eb-bbsg3", 0.025, 1], ["bc5", 0.16, 1], ["gb3", 0.09, 1], ["pf4", 0.1, 0]];
        compare(s.getLayerNb(), expected.length);
        for (var i = 0; i < expected.length; ++i) {
            compare(s.getLayer(i).getMateriau(), expected[i][0]);
            fuzzyCompare(s.getLayer(i).getEpaisseur(), expected[i][1], 1e-12);
            compare(s.getLayer(i).getInterface(), expected[i][2]);
        }
        compare(s.getTitle(), title);
        compare(model.count, 4);
        compare(h.findInPage("thickness0").text, "0,025");
        compare(h.findInPage("material2").displayText, "gb3");
        verify(!h.findInPage("structureCoupling").roadEdited);
        // The catalogue's own entry is untouched: its platform is still 10 m.
        var entry = catalogueEntry(1, 27, 7, 2);
        compare(entry.getLayerNb(), 4);
        fuzzyCompare(entry.getLayer(3).getEpaisseur(), 10, 1e-12);
    }

    // On a coupled project whose frost side held the platform top under layer 1, a catalogue structure takes its place
    // as "Nouvelle" does: the platform top goes on the top of the platform, and the road page says where and names what
    // of the frost side's values it did not take. The first edit of the structure takes that line away.
    function test_copyOnACoupledProjectNamesWhatWasDropped() {
        h.openRoadWindow();
        input.click(h.findInPage("mechFrostSwitch"));
        tryCompare(h.findInPage("frostLoader"), "visible", true);
        input.click(h.findInPage("zpfButton0"));
        input.click(h.findInPage("mechFrostSwitch"));
        tryCompare(h.findInPage("mechLoader"), "visible", true);
        input.click(h.findInPage("stepButton0"));
        // Saved first, so that the catalogue asks nothing.
        var path = testHelper.workDir() + "/avant-catalogue.zmsp";
        verify(testHelper.removeFile(path));
        h.drawerEntry("saveAs");
        h.answerFileDialog(findChild(h.page(), "saveAsChooser"), testHelper.workFile("avant-catalogue.zmsp"));
        var win = openCatalogue();
        choose(win, 1, 27, 7, 2);
        input.click(part(win, "btnOk"));
        tryCompare(h.findInPage("bibStruct"), "active", false);
        var s = roadStructure();
        compare(s.getIndexLayerZpf(), 2);
        var notice = h.findInPage("handOverNotice");
        var lines = notice.text.split("\n");
        compare(lines.length, 3, notice.text);
        compare(lines[1].indexOf("Zpf placé sous la couche 3, au sommet de la plate-forme"), 0, lines[1]);
        compare(lines[2].indexOf("Structure précédente, valeurs de gel non reprises (une structure routière n'en porte pas) : Zpf sous sa couche 1 (Z = "), 0, lines[2]);
        input.click(h.findInPage("addBelow1"));
        compare(s.getLayerNb(), 5);
        verify(notice.text.indexOf("Structure précédente") < 0, notice.text);
    }

    // A title-only entry can never empty the project's structure, whatever calls the copy.
    function test_titleOnlyIsRefused() {
        h.openRoadWindow();
        var before = roadStructure().getLayerNb();
        var win = openCatalogue();
        verify(!part(win, "btnOk").enabled);
        verify(!win.selectStructure());
        compare(roadStructure().getLayerNb(), before);
        verify(win.visible);
        // Closing without a copy leaves the structure as it was; reopening starts again from the start state.
        choose(win, 1, 3, 4, 1);
        // The window's close button is the window manager's, which the offscreen platform does not draw: the window
        // is closed as that button closes it.
        win.close();
        tryCompare(h.findInPage("bibStruct"), "active", false);
        compare(roadStructure().getLayerNb(), before);
        win = openCatalogue();
        verify(!part(win, "switchTypeVoie").checked);
        compare(part(win, "comboPortance").currentIndex, 0);
        compare(part(win, "lstvStructure").currentIndex, 0);
    }

    // An edited structure is not replaced unasked: "Yes" saves it to a file first, "No" goes on without: the edits
    // stay to save until a catalogue structure replaces them.
    function test_asksBeforeReplacingAnEditedStructure() {
        h.openRoadWindow();
        var page = h.findInPage("structurePageRoot");
        var model = h.findInPage("structModelM");
        input.typeInto(h.findInPage("thickness1"), "0.15");
        verify(h.findInPage("structureCoupling").roadEdited);
        input.click(h.findInPage("btnCatalogue"));
        var question = findChild(page, "saveBeforeReplacing");
        verify(question !== null);
        tryVerify(function() {
            return question.opened;
        });
        verify(!h.page().isMessageBox);
        input.answer(question, Dialog.Yes);
        // No copy in the previous form; the user names the structure file.
        var copy = findChild(page, "saveCopyQuestion");
        verify(copy !== null);
        input.answer(copy, Dialog.No);
        var chooser = findChild(page, "structureFileChooser");
        verify(chooser !== null);
        verify(!chooser.selectExisting);
        var path = testHelper.workDir() + "/before-catalogue.sru";
        verify(testHelper.removeFile(path));
        h.answerFileDialog(chooser, "file://" + path);
        compare(testHelper.readText(path).indexOf("Vorel 2"), 0);
        verify(testHelper.readText(path).indexOf("0.150") > 0);
        verify(!h.findInPage("structureCoupling").roadEdited);
        // Saved: the catalogue notice follows at once.
        verify(h.page().isMessageBox);
        compare(h.findInPage("messageText").text.indexOf("Les paramètres mécaniques"), 0);
        input.click(h.findInPage("messageYes"));
        tryCompare(h.findInPage("bibStruct"), "status", 1);
        // Closed as the window manager's close button closes it.
        h.findInPage("bibStruct").item.close();
        tryCompare(h.findInPage("bibStruct"), "active", false);
        // "No" drops the edits and goes on to the notice without a file.
        input.typeInto(h.findInPage("thickness1"), "0.16");
        verify(h.findInPage("structureCoupling").roadEdited);
        input.click(h.findInPage("btnCatalogue"));
        question = findChild(page, "saveBeforeReplacing");
        verify(question !== null);
        input.answer(question, Dialog.No);
        verify(h.findInPage("structureCoupling").roadEdited, "nothing replaced yet");
        verify(h.page().isMessageBox);
        verify(findChild(page, "structureFileChooser") === null);
    }

    // The catalogue is filled at start-up, before the language is chosen: the sheet and traffic-class lists show
    // their names in the language of the interface all the same, as do the window's own texts and the surface-layer
    // text, and follow a change of language while the window is open.
    function test_english() {
        h.openRoadWindow();
        traducteur.selectLanguage("en");
        var win = openCatalogue();
        compare(part(win, "lstvStructure_0").text, "sheet 1 gb2/gb2");
        compare(part(win, "lstvTrafic_0").text, "tc1-30: NPL < 0.5");
        compare(part(win, "lblStructure2D").text, "No structure available");
        // VRS sheet 2 tc4: its surface courses, heading and lines.
        choose(win, 0, 1, 3, 0);
        compare(part(win, "lblStructure2D").text, "surface course\n- 2.5bbtm/4bbm\n- 4bbdr/4bbm");
        input.click(part(win, "switchTypeVoie"));
        var view = part(win, "lstvStructure");
        var expected = {
            "24": "sheet 25 gb3/gnt/CdF-mtlh",
            "25": "sheet 26 gb3/gnt",
            "27": "experimental bac/gb3"
        };
        for (var i in expected) {
            view.positionViewAtIndex(Number(i), ListView.Contain);
            var row = null;
            tryVerify(function() {
                row = findChild(view, "lstvStructure_" + i);
                return row !== null;
            });
            compare(row.text, expected[i]);
        }
        compare(part(win, "lstvTrafic_0").text, "tc1-20: NPL < 0.2");
        traducteur.selectLanguage("fr");
        view.positionViewAtIndex(0, ListView.Contain);
        tryVerify(function() {
            var first = findChild(view, "lstvStructure_0");
            return first !== null && first.text === "fiche 1 gb2/gb2";
        });
    }

    // The rows of both lists, the current one on the accent and the others on the list's grey, read by the contrast
    // of the pixels shown: at least 4.5:1 for the text on what lies under it.
    function test_rowsReadOnTheirBackground() {
        h.openRoadWindow();
        var win = openCatalogue();
        choose(win, 0, 1, 3, 0);
        h.drawn(win.contentItem);
        for (var list of ["lstvStructure", "lstvTrafic"]) {
            for (var i = 0; i < 3; ++i) {
                var row = part(win, list + "_" + i);
                var fill = testHelper.shownColour(row, 1, row.height / 2);
                verify(fill.valid, "the frame can be read");
                var text = fill;
                for (var y = row.height / 2 - 2; y <= row.height / 2 + 2; y += 2) {
                    for (var x = row.leftPadding; x < row.leftPadding + row.contentWidth; ++x) {
                        var c = testHelper.shownColour(row, x, y);
                        if (Contrast.ratio(c, fill) > Contrast.ratio(text, fill))
                            text = c;

                    }
                }
                var current = part(win, list).currentIndex === i;
                verify(Contrast.ratio(text, fill) >= 4.5, list + (current ? " current" : "") + " row \"" + row.text + "\": text " + text + " on " + fill + ", contrast " + Contrast.ratio(text, fill).toFixed(2) + ":1");
            }
        }
        // The columns' headings and the schema's interface captions read on the window too.
        var background = h.find("myColor").colBackground;
        verify(Contrast.ratio(win.headingColour, background) >= 4.5, "headings " + win.headingColour + " on " + background);
        var schema = part(win, "schema2dBiblioStruct");
        var captions = 0;
        for (var k = 0; k < schema.contentItem.children.length; ++k) {
            var caption = findChild(schema.contentItem.children[k], "interfaceCaption");
            if (!caption || caption.text === "")
                continue;

            ++captions;
            verify(Contrast.ratio(caption.color, caption.parent.color) >= 4.5, "interface caption \"" + caption.text + "\" " + caption.color + " on " + caption.parent.color);
        }
        verify(captions > 0, "the schema shows its interfaces");
    }

    // The window's scroll bars are drawn only while it is too small for its columns: not over the lists of a window
    // that holds them all, from the moment it opens; at the smallest window the bar across it is there.
    function test_barsOnlyWhenNeeded() {
        h.openRoadWindow();
        var win = openCatalogue();
        var bars = [part(win, "catalogueHorizontalBar"), part(win, "catalogueVerticalBar")];
        for (var i = 0; i < 2; ++i) compare(bars[i].contentItem.opacity, 0, (i ? "vertical" : "horizontal") + " bar drawn over a window that holds everything")
        win.width = win.minimumWidth;
        tryVerify(function() {
            return bars[0].contentItem.opacity > 0;
        }, 20000, "the bar across a window narrower than its columns");
    }

    // The language changed while the window is open: the schema's texts follow, the one shown before a structure is
    // chosen and a structure's surface courses.
    function test_languageChangedWhileOpen() {
        h.openRoadWindow();
        var win = openCatalogue();
        compare(part(win, "lblStructure2D").text, "Aucune structure disponible");
        traducteur.selectLanguage("en");
        compare(part(win, "lblStructure2D").text, "No structure available");
        choose(win, 0, 1, 3, 0);
        compare(part(win, "lblStructure2D").text, "surface course\n- 2.5bbtm/4bbm\n- 4bbdr/4bbm");
        traducteur.selectLanguage("fr");
        verify(part(win, "lblStructure2D").text.indexOf("surface course") < 0, part(win, "lblStructure2D").text);
    }

    // Every sheet name reads whole in its list, in French and English, at the window's smallest size: a long name
    // takes a second line.
    function test_namesReadWhole() {
        h.openRoadWindow();
        var win = openCatalogue();
        win.width = win.minimumWidth;
        win.height = win.minimumHeight;
        for (var language of ["fr", "en"]) {
            traducteur.selectLanguage(language);
            // The schema's text before a structure is chosen ("No structure available") inside its box.
            var none = part(win, "lblStructure2D");
            verify(!none.truncated && none.contentWidth <= none.width + 0.5 && none.contentHeight <= none.height + 0.5, language + ": \"" + none.text + "\" " + none.contentWidth + " x " + none.contentHeight + " in " + none.width + " x " + none.height);
            for (var network = 0; network < 2; ++network) {
                if (part(win, "switchTypeVoie").checked !== (network === 1))
                    input.click(part(win, "switchTypeVoie"));

                var view = part(win, "lstvStructure");
                for (var i = 0; i < view.count; ++i) {
                    view.positionViewAtIndex(i, ListView.Contain);
                    var row = null;
                    tryVerify(function() {
                        row = findChild(view, "lstvStructure_" + i);
                        return row !== null;
                    });
                    verify(!row.truncated && row.implicitHeight <= row.height + 0.5, language + ": \"" + row.text + "\" cut");
                }
            }
        }
    }

    // At the window's smallest size both lists hold more rows than they show: each says so with its scroll bar, drawn
    // and not only while it moves, and the wheel brings its last row into sight with its text clear of the bar.
    function test_listsShowTheyHoldMore() {
        h.openRoadWindow();
        var win = openCatalogue();
        win.width = win.minimumWidth;
        win.height = win.minimumHeight;
        h.drawn(win.contentItem);
        for (var list of ["lstvStructure", "lstvTrafic"]) {
            var view = part(win, list);
            var bar = part(win, list + "Bar");
            verify(view.contentHeight > view.height + 1, list + " holds more than it shows");
            tryVerify(function() {
                return bar.visible && bar.contentItem.opacity > 0;
            }, 20000, list + " shows its scroll bar");
            for (var i = 0; i < 100 && !view.atYEnd; ++i) {
                mouseWheel(view, view.width / 2, view.height / 2, 0, -120);
                tryVerify(function() {
                    return !view.moving || view.atYEnd;
                }, 5000, list + " stops after the wheel");
            }
            var last = null;
            tryVerify(function() {
                last = findChild(view, list + "_" + (view.count - 1));
                return last !== null && last.visible;
            }, 20000, list + ": last row made");
            var at = last.mapToItem(view, 0, 0);
            verify(at.y >= -0.5 && at.y + last.height <= view.height + 1, list + ": last row in sight");
            verify(last.leftPadding + last.contentWidth <= bar.x + 0.5, list + ": \"" + last.text + "\" clear of the bar");
        }
    }

    function test_equivalentTemperatureVariant() {
        var component = Qt.createComponent("qrc:/ihm/MDR/TEq/structure/BiblioStruct.qml");
        compare(component.status, Component.Ready, component.errorString());
        h.openRoadWindow();
        var win = openCatalogue();
        win.variant = "teq";
        compare(win.title, "Vorel2");
        compare(part(win, "lblPhase").text, "Choix de la phase");
        // The platform row is held at 10 and weighs twice another row.
        choose(win, 0, 0, 3, 0);
        compare(schemaRow(win, 3).epaisseur, 10);
        compare(win.htrStruct, 25);
        input.click(part(win, "btnOk"));
        compare(roadStructure().getLayerNb(), 4);
        // The window stays open: another entry can be taken at once.
        verify(h.findInPage("bibStruct").active);
        verify(win.visible);
        choose(win, 1, 27, 7, 2);
        input.click(part(win, "btnOk"));
        compare(roadStructure().getLayer(1).getMateriau(), "bc5");
        verify(win.visible);
    }

    // A new user's way from home to a checked catalogue structure: the structure taken from the catalogue has no base
    // course, the admissible-values page says so and what to do, the base course is marked with the mouse, the value
    // is computed and shown with the results, and the calculation note is written.
    function test_homeToACheckedCatalogueStructure() {
        h.openRoadWindow();
        var win = openCatalogue();
        // VRS sheet 2 (gb3/gb3), tc4, PF2.
        choose(win, 0, 1, 3, 0);
        input.click(part(win, "btnOk"));
        tryCompare(h.findInPage("bibStruct"), "active", false);
        var s = roadStructure();
        compare(s.getLayer(1).getMateriau(), "gb3");
        compare(h.findInPage("structModelM").hs, 0);
        // The cumulated traffic, then the admissible values of the first base layer.
        input.click(h.findInPage("stepButton2"));
        input.typeInto(h.findInPage("plField"), "4000000");
        input.click(h.findInPage("stepButton3"));
        var form = h.findInPage("avForm");
        input.click(h.findInPage("avCheck1"));
        compare(form.selectedRow, 1);
        input.click(h.findInPage("avButton_cam"));
        var cam = h.findInPage("camGuide");
        tryVerify(function() {
            return cam.opened;
        });
        input.click(findChild(cam.contentItem, "guideAccept"));
        tryVerify(function() {
            return !cam || !cam.visible;
        });
        input.typeInto(h.findInPage("avSpin_risk"), "5");
        input.click(h.findInPage("avButton_ne"));
        compare(h.findInPage("av_ne").text, "3200000");
        input.pick(h.findInPage("avKs"), 3);
        input.click(h.findInPage("avCalculate"));
        var advice = h.findInPage("avAdvice");
        verify(advice.visible);
        verify(advice.text.indexOf("« Assise »") > 0, advice.text);
        compare(form.rows[1].value, "");
        // Guided by the message: the base course marked on the structure page.
        input.click(h.findInPage("stepButton0"));
        input.click(h.findInPage("assise1"));
        input.click(h.findInPage("assise2"));
        fuzzyCompare(h.findInPage("structModelM").hs, s.getLayer(1).getEpaisseur() + s.getLayer(2).getEpaisseur(), 1e-09);
        input.click(h.findInPage("stepButton3"));
        input.click(h.findInPage("avLabel1"));
        input.click(h.findInPage("avCalculate"));
        var value = s.getLayer(1).getAVStdRoad().getEpsiT();
        verify(value > 0 && isFinite(value), "εt,adm " + value);
        compare(form.advice, "");
        compare(h.findInPage("avValue1").text, value.toFixed(3).replace(".", ","));
        // The results show it beside the computed strains.
        input.click(h.findInPage("stepButton4"));
        tryVerify(function() {
            return !h.findInPage("busy").running;
        }, 20000);
        compare(h.findInPage("admissible2").text, value.toFixed(1).replace(".", ","));
        // Saved in a folder, the note is written there and handed to the viewer.
        var path = testHelper.workDir() + "/catalogue.zmsp";
        verify(testHelper.removeFile(path));
        // Arranged: the project saved as the answer of the "Enregistrer sous" dialog would save it.
        h.page().saveAsChosen(testHelper.workFile("catalogue.zmsp"));
        var opened = testHelper.openedDocuments().length;
        h.drawerEntry("report");
        input.click(h.findInPage("noteValidate"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        compare(testHelper.readText(testHelper.openedDocuments()[opened]).indexOf("%PDF"), 0);
    }

    name: "CatalogueWindow"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
