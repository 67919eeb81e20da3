// The alarm plan wizard end to end from the page host, as admin: a whole plan
// stored with 64-bit ids, read back the same after a restart and run by its
// alarm; the wizard's gates with their texts, a deleted template, rules kept
// across the steps, and the library's limits.
#include "alarmplan_e2e_util.h"

using namespace alarmplane2e;

class TestAlarmPlanWizard : public QObject, public PageHost {
    Q_OBJECT

private slots:
    // The service is started once for the whole class, with 0 meaning success; cleanupTestCase
    // stops it again.
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    // Each case starts from the state StartCase sets up, and EndCase in cleanup undoes it; if
    // StartCase fails, the case stops before any of its steps run.
    void init() { ORVANE_CHECKED(StartCase()); }
    void cleanup() { EndCase(); }
    void cleanupTestCase() { Svc()->CleanupService(); }

    // A whole plan through the wizard: stored with 64-bit ids, read back the
    // same when reopened and after a restart, run by the camera's alarm
    // inside its template and by nothing outside it.
    void fullPlanThroughTheWizard()
    {
        // PopupLog records the pop-up texts shown while the case runs; this case checks
        // pop.Count() is 0 after the wizard closes, so any warning on the way fails it.
        PopupLog pop;
        // The 64-bit channel ids used below: lobby1 is the alarm source, lobby2 and lobby3 are the
        // live-view targets, dome takes the preset, and door is the door source.
        const qint64 lobby1 = Camera("NVR Lobby", 1);
        const qint64 lobby2 = Camera("NVR Lobby", 2);
        const qint64 lobby3 = Camera("NVR Lobby", 3);
        const qint64 dome = Camera("PTZ Dome Entrance", 1);
        const qint64 door = Camera("Door Controller", 1);
        std::list<CVideoWallSceneInfo> tasks;
        // The wall task is the first one the library lists, so the case needs at least one task on
        // the site.
        QCOMPARE(Svc()->AlarmGetAllTasks(tasks), 0);
        QVERIFY(!tasks.empty());
        const qint64 taskId = tasks.front().id;
        // bell and output are looked up in the trees while the wizard runs; -1 means not found
        // yet, and the "< 0" tests in the loops keep only the first matching node.
        qint64 bell = -1;
        qint64 output = -1;
        int presetNo = 0;

        {
            ModalSteps modals;
            // The script runs inside the opened wizard and captures by reference, so bell, output
            // and presetNo written here can be read after the wizard closes.
            ThenWizard(modals, [&](const Wizard& wz) {
                AlarmConfigDialog* dlg = wz.dlg;
                wz.SetName(QStringLiteral("Lobby alarm"));
                wz.SetTemplate(QStringLiteral("Work Day"));
                auto* soundOn = wz.Info()->findChild<QRadioButton*>(QStringLiteral("btnEnableSound"));
                QVERIFY(soundOn);
                QTest::mouseClick(soundOn, Qt::LeftButton);
                auto* text = wz.Info()->findChild<QLineEdit*>(QStringLiteral("oSoundTextEdit"));
                wz.Expression(QStringLiteral("${Device}"));
                QTest::keyClick(text, Qt::Key_Space);
                wz.Expression(QStringLiteral("${Alarm Time}"));
                QCOMPARE(text->text(), QStringLiteral("${Device} ${Alarm Time}"));
                wz.Next();
                QCOMPARE(dlg->CurrentStep(), 1);

                // Sources: a camera's motion, a door sub-type on a door, a bell.
                AlarmSrcPanel* panel = wz.Source()->GetSrcPanel();
                QVERIFY(
                    wz.PickType(QStringLiteral("Video Channel"), QStringLiteral("Motion Detection Started")));
                QVERIFY(treetest::Tick(panel, lobby1, TREE_NODE_VIDEO));
                wz.AddSources();
                QVERIFY(
                    wz.PickType(QStringLiteral("Door Access Control"), QStringLiteral("Door Forced Open")));
                QVERIFY(treetest::Tick(panel, door, TREE_NODE_DOOR));
                wz.AddSources();
                QVERIFY(wz.PickType(QStringLiteral("External Alarm"), QStringLiteral("Seho Emergency Bell")));
                QList<TreeItem*> nodes;
                // GetChildItems from the null root walks the tree, and the first alarm-input node
                // found is taken as the bell.
                panel->GetTreeModel()->GetChildItems(nullptr, nodes);
                for (TreeItem* node : nodes) {
                    if (node->bean.nodeType == TREE_NODE_ALARM_IN && bell < 0)
                        bell = node->bean.Id64();
                }
                QVERIFY(bell > 0);
                QVERIFY(treetest::Tick(panel, bell, TREE_NODE_ALARM_IN));
                wz.AddSources();
                QList<CAlarmSrcBean> listed;
                wz.Source()->GetSrcList(listed);
                // The three beans must come back in the order they were added; the door and bell
                // beans carry the numeric type codes the panel produces for those picks.
                QCOMPARE(listed,
                    (QList<CAlarmSrcBean> { CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, lobby1),
                        CAlarmSrcBean(801, 100400, door), CAlarmSrcBean(601, 0, bell) }));
                wz.Next();
                QCOMPARE(dlg->CurrentStep(), 2);

                // The camera's actions: two live views of 60 s, a preset, an output, a wall task.
                QCOMPARE(wz.Action()->CurrentSource(), CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, lobby1));
                auto* tabs = wz.Action()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
                auto* live = wz.Action()->findChild<AlarmConfigLinkLive*>(QStringLiteral("oLinkLive"));
                tabs->setCurrentWidget(live);
                auto* liveTree = live->findChild<DevicePanel*>(QStringLiteral("oTree"));
                QVERIFY(treetest::Tick(liveTree, lobby2, TREE_NODE_VIDEO));
                QVERIFY(treetest::Tick(liveTree, lobby3, TREE_NODE_VIDEO));
                // btnStep1 moves the ticked channels into the table, one row per channel, so two
                // ticks give a rowCount of 2.
                live->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click();
                auto* liveTable = live->findChild<QTableWidget*>(QStringLiteral("oTable"));
                QCOMPARE(liveTable->rowCount(), 2);
                for (int row = 0; row < 2; ++row) {
                    auto* box = qobject_cast<QComboBox*>(liveTable->cellWidget(row, 2));
                    QVERIFY(box);
                    box->setCurrentIndex(box->findData(60));
                }

                auto* preset = wz.Action()->findChild<AlarmConfigLinkPreset*>(QStringLiteral("oLinkPreset"));
                tabs->setCurrentWidget(preset);
                QVERIFY(treetest::Tick(
                    preset->findChild<DevicePanel*>(QStringLiteral("oTree")), dome, TREE_NODE_VIDEO));
                preset->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click();
                auto* presetBox = qobject_cast<QComboBox*>(
                    preset->findChild<QTableWidget*>(QStringLiteral("oTable"))->cellWidget(0, 2));
                QVERIFY(presetBox);
                presetBox->showPopup(); // the box reads the camera's presets when opened
                presetBox->hidePopup();
                // More than one entry means the dome reported at least one preset past entry 0;
                // entry 1 is picked, and its data is the preset number.
                QVERIFY(presetBox->count() > 1);
                presetBox->setCurrentIndex(1);
                presetNo = presetBox->currentData().toInt();
                QVERIFY(presetNo > 0);

                auto* outputs = wz.Action()->findChild<AlarmConfigLinkSwitch*>(QStringLiteral("oLinkSwitch"));
                tabs->setCurrentWidget(outputs);
                auto* outputTree = outputs->findChild<DevicePanel*>(QStringLiteral("oTree"));
                QList<TreeItem*> outs;
                // As with the bell, the first alarm-output node found in the switch tree becomes
                // the output.
                outputTree->GetTreeModel()->GetChildItems(nullptr, outs);
                for (TreeItem* node : outs) {
                    if (node->bean.nodeType == TREE_NODE_ALARM_OUT && output < 0)
                        output = node->bean.Id64();
                }
                QVERIFY(output > 0);
                QVERIFY(treetest::Tick(outputTree, output, TREE_NODE_ALARM_OUT));
                outputs->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click();

                auto* wall = wz.Action()->findChild<AlarmConfigLinkWall*>(QStringLiteral("oLinkWall"));
                tabs->setCurrentWidget(wall);
                auto* taskPanel = wall->findChild<AlarmTaskPanel*>();
                QList<TreeItem*> taskNodes;
                taskPanel->GetTreeModel()->GetChildItems(nullptr, taskNodes);
                QModelIndex taskIndex;
                for (TreeItem* node : taskNodes) {
                    if (node->bean.nodeType == TREE_NODE_WALL_TASK && node->bean.Id64() == taskId)
                        taskIndex = taskPanel->GetTreeModel()->FindIndex(node);
                }
                QVERIFY(taskIndex.isValid());
                // Calls the slot behind the tree item's button directly for that index, adding the
                // task to the wall actions.
                taskPanel->on_pushTreeItemButton(-1, taskIndex);
                wz.Ok();
            });
            // A QVERIFY inside the lambda only leaves the lambda, so ORVANE_RETURN_IF_FAILED stops
            // here if the script recorded a failure.
            ORVANE_CHECKED(ClickButton("btnAdd"));
            ORVANE_RETURN_IF_FAILED();
            // Done holds once every queued step has run; unexpected names any modal that no step
            // answered.
            QVERIFY(modals.Done());
            QVERIFY2(modals.unexpected.isEmpty(), qPrintable(modals.unexpected.join(',')));
        }
        QTRY_VERIFY(Row(QStringLiteral("Lobby alarm")) >= 0);
        QCOMPARE(pop.Count(), 0);

        // What the library holds: 64-bit ids, stored tokens, one rule per source.
        const qint64 planId = IdOf(QStringLiteral("Lobby alarm"));
        // A plan id above 2^32 (4294967296) only survives if it is handled in 64 bits end to end.
        QVERIFY(planId > (1LL << 32));
        CAlarmPlanBean stored;
        QCOMPARE(Svc()->AlarmGetPlan(planId, stored), 0);
        QCOMPARE(stored.planId, planId);
        QCOMPARE(stored.templateId, kWorkDay);
        QCOMPARE(stored.soundOn, 1);
        QCOMPARE(stored.enabled, 1);
        QCOMPARE(stored.soundText, std::string("${1} ${3}"));
        QCOMPARE(int(stored.rules.size()), 3);
        for (const CAlarmLinkRule& rule : stored.rules)
            QVERIFY(rule.ruleId > (1LL << 32));
        const CAlarmLinkRule& camera = stored.rules.front();
        QCOMPARE(camera.source, CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, lobby1));
        QCOMPARE(int(camera.actions.lives.size()), 2);
        for (const CLinkLiveBean& l : camera.actions.lives)
            QCOMPARE(l.duration, 60);
        // The live views are stored in the order they were ticked: lobby2, then lobby3.
        QCOMPARE(camera.actions.lives.front().chnId, lobby2);
        QCOMPARE(camera.actions.lives.back().chnId, lobby3);
        QCOMPARE(int(camera.actions.presets.size()), 1);
        QCOMPARE(camera.actions.presets.front().chnId, dome);
        QCOMPARE(camera.actions.presets.front().presetNo, presetNo);
        QCOMPARE(int(camera.actions.switches.size()), 1);
        QCOMPARE(camera.actions.switches.front().chnId, output);
        QCOMPARE(int(camera.actions.walls.size()), 1);
        QCOMPARE(camera.actions.walls.front().taskId, taskId);

        // Reopened, and again after a restart, the wizard reads the same plan.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                // The page host is released before the service it uses is logged out and stopped.
                m_host.reset();
                Svc()->SessionLogout();
                QCOMPARE(Svc()->CleanupService(), 0);
                QCOMPARE(Svc()->StartupService(), 0);
                ORVANE_CHECKED(Open());
            }
            ORVANE_CHECKED(ClickPlan(QStringLiteral("Lobby alarm")));
            ModalSteps reopen;
            ThenWizard(reopen, [&](const Wizard& wz) {
                AlarmConfigDialog* dlg = wz.dlg;
                const CAlarmPlanBean& read = dlg->GetPlan();
                // Only the CAlarmPlanInfo part is compared as a whole; the rules are compared by
                // count here and in more detail after the loop.
                QVERIFY(
                    static_cast<const CAlarmPlanInfo&>(read) == static_cast<const CAlarmPlanInfo&>(stored));
                QCOMPARE(read.rules.size(), stored.rules.size());
                QCOMPARE(wz.Info()->findChild<QLineEdit*>(QStringLiteral("oSoundTextEdit"))->text(),
                    QStringLiteral("${Device} ${Alarm Time}"));
                QCOMPARE(wz.Info()->findChild<QComboBox*>(QStringLiteral("cbxTemplate"))->currentText(),
                    QStringLiteral("Work Day"));
                QList<CAlarmSrcBean> listed;
                wz.Source()->GetSrcList(listed);
                QCOMPARE(listed.size(), 3);
                // Cancel keeps the stored plan unchanged for the comparisons that follow.
                wz.Cancel();
            });
            ORVANE_CHECKED(ClickButton("btnEdit"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(reopen.Done());
        }
        CAlarmPlanBean restarted;
        QCOMPARE(Svc()->AlarmGetPlan(planId, restarted), 0);
        QVERIFY(static_cast<const CAlarmPlanInfo&>(restarted) == static_cast<const CAlarmPlanInfo&>(stored));
        QCOMPARE(restarted.rules.front().ruleId, stored.rules.front().ruleId);
        QCOMPARE(Lives(restarted.rules.front()), Lives(stored.rules.front()));

        // The camera's alarm: inside Work Day the text and both live views; after hours nothing of the plan.
        struct Case {
            long long time;
            bool inside;
        };
        for (const Case& c :
            { Case { LocalTime(2026, 12, 14, 10), true }, Case { LocalTime(2026, 12, 14, 19), false } }) {
            FollowUps seen;
            // Both event groups are attached before the alarm and detached once delivery is done,
            // so events from one case never reach the next case's collector.
            QCOMPARE(Svc()->AttachServiceEvent(&seen, EVENT_GROUP_ALARM_SOUND), 0);
            QCOMPARE(Svc()->AttachServiceEvent(&seen, EVENT_GROUP_ALARM_LIVE), 0);
            simctl::SetCurTime(c.time);
            simctl::RaiseAlarmOn(lobby1, ALARM_TYPE_MOTION_START);
            simctl::WaitEventsDelivered();
            Svc()->DetachServiceEvent(&seen, EVENT_GROUP_ALARM_SOUND);
            Svc()->DetachServiceEvent(&seen, EVENT_GROUP_ALARM_LIVE);
            simctl::SetCurTime(0);
            // The sound text arrives as the stored tokens; inside the template the live channels
            // must be exactly lobby2 then lobby3, and outside it the list must be empty.
            QCOMPARE(seen.texts.contains(QStringLiteral("${1} ${3}")), c.inside);
            QCOMPARE(seen.live, c.inside ? (QList<qint64> { lobby2, lobby3 }) : QList<qint64>());
        }
    }

    // The wizard's gates: what each refuses, with its text, and where it leaves the wizard.
    void wizardGates()
    {
        PopupLog pop;
        CAlarmPlanInfo taken;
        taken.planId = -1;
        taken.name = "entrance MOTION";
        // "entrance MOTION" differs only in case from the existing "Entrance motion" plan, yet the
        // library reports the name as taken; planId -1 asks about a new plan, and the nonzero
        // code's text is what the wizard must show.
        const int takenCode = Svc()->CheckAlarmNameExit(taken);
        QVERIFY(takenCode != 0);
        ModalSteps modals;
        ThenWizard(modals, [&](const Wizard& wz) {
            AlarmConfigDialog* dlg = wz.dlg;
            wz.Next();
            QCOMPARE(pop.Last(), QStringLiteral("Please enter alarm plan name."));
            QCOMPARE(dlg->CurrentStep(), 0);
            wz.SetName(QStringLiteral("entrance MOTION"));
            // The step button to Sources is refused by the same name check as Next.
            wz.StepButton("btnSrc");
            QCOMPARE(pop.Last(), TxtErrCode::GetInstance()->GetErrText(takenCode));
            QCOMPARE(dlg->CurrentStep(), 0);
            wz.SetName(QStringLiteral("Lobby alarm"));
            wz.Info()->ClearTemplate();
            wz.Next(); // the message box, answered below
            QCOMPARE(dlg->CurrentStep(), 0);
            wz.SetTemplate(QStringLiteral("Work Day"));
            wz.Next();
            QCOMPARE(dlg->CurrentStep(), 1);
            // No source: neither step 2 nor OK.
            for (int attempt = 0; attempt < 3; ++attempt) {
                if (attempt == 0)
                    wz.Next();
                else if (attempt == 1)
                    wz.StepButton("btnLink");
                else
                    wz.Ok();
                QCOMPARE(pop.Last(), QStringLiteral("Please add at least one alarm source."));
                QCOMPARE(dlg->CurrentStep(), 1);
                QVERIFY(dlg->isVisible());
            }
            wz.Cancel();
        });
        // Queued after the wizard script, this answer closes the message box raised inside it.
        modals.Answer(true);
        ORVANE_CHECKED(ClickButton("btnAdd"));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // Only the template refusal comes as a modal message box; the name refusals went to the
        // pop-up log.
        QCOMPARE(modals.messages, QStringList { QStringLiteral("Please select one time template.") });
        // -1 from IdOf means no plan with that name was saved.
        QCOMPARE(IdOf(QStringLiteral("Lobby alarm")), -1LL);
    }

    // A template deleted while the wizard is open: found on OK, back on step 0 with none chosen.
    void deletedTemplate()
    {
        const qint64 night = IdOf(QStringLiteral("Parking at night"));
        CAlarmPlanBean before;
        QCOMPARE(Svc()->AlarmGetPlan(night, before), 0);
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        ModalSteps modals;
        ThenWizard(modals, [&](const Wizard& wz) {
            AlarmConfigDialog* dlg = wz.dlg;
            wz.Next();
            QCOMPARE(dlg->CurrentStep(), 1);
            // The plan's template is removed in the library while the wizard is still open on step
            // 1.
            QCOMPARE(simctl::RemovePlanTemplate(before.templateId), 0);
            // OK finds the template gone, shows its message, and returns to step 0 with no
            // template selected (index -1).
            wz.Ok(); // the message box, answered below
            QCOMPARE(dlg->CurrentStep(), 0);
            QCOMPARE(wz.Info()->GetTemplateIndex(), -1);
            QVERIFY(dlg->isVisible());
            wz.Next(); // no template: refused again
            QCOMPARE(dlg->CurrentStep(), 0);
            wz.Cancel();
        });
        modals.Answer(true);
        modals.Answer(true);
        ORVANE_CHECKED(ClickButton("btnEdit"));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(modals.messages,
            (QStringList { QStringLiteral("The time template has been deleted."),
                QStringLiteral("Please select one time template.") }));
        CAlarmPlanBean after;
        QCOMPARE(Svc()->AlarmGetPlan(night, after), 0);
        // The wizard was cancelled, so the stored plan still points at the removed template's id.
        QCOMPARE(after.templateId, before.templateId);
    }

    // Steps 1, 2, 1, 2 and OK: every rule keeps its id and its actions.
    void stepsKeepRules()
    {
        const qint64 entrance = IdOf(QStringLiteral("Entrance motion"));
        CAlarmPlanBean before;
        QCOMPARE(Svc()->AlarmGetPlan(entrance, before), 0);
        QVERIFY(!before.rules.front().actions.presets.empty());
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Entrance motion")));
        ModalSteps modals;
        ThenWizard(modals, [&](const Wizard& wz) {
            AlarmConfigDialog* dlg = wz.dlg;
            // Moves between Sources and Actions four times without editing anything, ending on
            // step 2.
            for (const char* step : { "btnSrc", "btnLink", "btnSrc", "btnLink" })
                wz.StepButton(step);
            QCOMPARE(dlg->CurrentStep(), 2);
            wz.Ok();
        });
        ORVANE_CHECKED(ClickButton("btnEdit"));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        CAlarmPlanBean after;
        QCOMPARE(Svc()->AlarmGetPlan(entrance, after), 0);
        QCOMPARE(after.rules.size(), before.rules.size());
        // The rule id is kept, not issued again on save.
        QCOMPARE(after.rules.front().ruleId, before.rules.front().ruleId);
        QVERIFY(after.rules.front().actions.presets == before.rules.front().actions.presets);
        QVERIFY(after.rules.front().actions.walls == before.rules.front().actions.walls);
        QCOMPARE(Lives(after.rules.front()), Lives(before.rules.front()));
    }

    // Over 128 sources, 16 actions of a kind on a source or 256 in the plan:
    // the library refuses, its text is shown, the wizard stays with what was entered.
    void libraryLimits_data()
    {
        QTest::addColumn<int>("sources");
        QTest::addColumn<int>("livesEach");
        // 129 is one source over the limit of 128.
        QTest::newRow("129 sources") << 129 << 0;
        // 17 is one live view over the limit of 16 per source.
        QTest::newRow("17 live views on a source") << 1 << 17;
        // 17 sources with 16 live views each stays within the per-source limit but makes 17 × 16 =
        // 272, over the 256 allowed in a plan.
        QTest::newRow("272 live views in the plan") << 17 << 16;
    }
    void libraryLimits()
    {
        QFETCH(int, sources);
        QFETCH(int, livesEach);
        PopupLog pop;
        ModalSteps modals;
        ThenWizard(modals, [&](const Wizard& wz) {
            AlarmConfigDialog* dlg = wz.dlg;
            wz.SetName(QStringLiteral("Too much"));
            wz.SetTemplate(QStringLiteral("Work Day"));
            // Past what the steps let the operator pick: the library has the last word.
            QList<CAlarmSrcBean> list;
            // Type and channel are chosen so that no two sources repeat a pair: i / 64 shifts the
            // type by 0, 2 or 4 for each block of 64, and 1 + i % 64 picks the channel. For 129
            // sources, i = 128 gets the base type + 4 on channel 1.
            for (int i = 0; i < sources; ++i)
                list << CAlarmSrcBean(
                    ALARM_TYPE_MOTION_START + 2 * (i / 64), 0, Camera("NVR Lobby", 1 + i % 64));
            // AddSrcList fills the list directly, going past what the picking steps allow.
            wz.Source()->GetSrcListWidget()->AddSrcList(list);
            wz.StepButton("btnLink");
            QCOMPARE(dlg->CurrentStep(), 2);
            if (livesEach > 0) {
                CAlarmPlanActCfg actions;
                for (int n = 0; n < livesEach; ++n) {
                    CLinkLiveBean live;
                    live.chnId = Camera("NVR Lobby", 1 + n);
                    live.duration = 60;
                    actions.lives.push_back(live);
                }
                // Each source is selected in turn and given the same set of livesEach live views,
                // on channels 1 to livesEach.
                for (CAlarmSrcBean& src : list) {
                    wz.Action()->OnSelAlarmSrc(src);
                    wz.Action()->LoadActions(actions);
                }
            }
            wz.Ok();
            // The library's out-of-range code reaches the operator as its text, while the wizard
            // stays open with the name that was typed.
            QCOMPARE(pop.Last(), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_OUT_OF_RANGE));
            QVERIFY(dlg->isVisible());
            QCOMPARE(wz.Info()->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text(),
                QStringLiteral("Too much"));
            wz.Cancel();
        });
        ORVANE_CHECKED(ClickButton("btnAdd"));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // The refused plan was never saved.
        QCOMPARE(IdOf(QStringLiteral("Too much")), -1LL);
    }
};

ORVANE_TEST(TestAlarmPlanWizard);

#include "tst_alarmplan_wizard.moc"
