// Growth, breakdown, ranking and the optimizer as tabs; only the tab in front is drawn, and after the figures, so a
// click shows its figures within the frame and the heavier tables follow.
import { byId, el, replaceChildren } from '../dom.js';
import { t } from '../language.js';
import { GrowthTab } from './growth-tab.js';
import { BreakdownTab } from './breakdown-tab.js';
import { RankingTab } from './ranking-tab.js';
import { OptimizerTab } from './optimizer-tab.js';

const tabs = [['growth', GrowthTab], ['breakdown', BreakdownTab], ['ranking', RankingTab], ['optimizer', OptimizerTab]];

export class Analysis {
  constructor(session) {
    this.session = session;
    this.tabs = new Map(tabs.map(([name, Tab]) => [name, new Tab(session)]));
    this.front = 'growth';
    this.pending = 0;
    this.tabRow = byId('analysis-tabs');
    this.tabRow.addEventListener('keydown', (event) => this.moveAlongTabs(event));
  }

  render(state) {
    replaceChildren(this.tabRow, tabs.map(([name]) => el('button', {
      type: 'button', role: 'tab', class: 'tab', id: `tab-${name}`,
      'aria-selected': String(name === this.front), tabindex: name === this.front ? '0' : '-1',
      'aria-controls': 'analysis', text: t(name),
      onclick: () => this.bringToFront(name),
    })));
    byId('analysis').setAttribute('role', 'tabpanel');
    byId('analysis').setAttribute('aria-labelledby', `tab-${this.front}`);
    cancelAnimationFrame(this.pending);
    this.pending = requestAnimationFrame(() => this.drawFront(state));
  }

  // A build the core cannot answer for (no hero, a failed evaluation) gets the core's reason in place of the tab.
  drawFront(state) {
    const panel = byId('analysis');
    try {
      this.tabs.get(this.front).render(panel, state);
    } catch (error) {
      replaceChildren(panel, el('p', { class: 'failures', lang: 'zh-CN', text: error?.message ?? String(error) }));
    }
  }

  bringToFront(name) {
    this.front = name;
    this.render(this.session.state);
    byId(`tab-${name}`).focus();
  }

  // Arrow keys move between the tabs, as in any tab row.
  moveAlongTabs(event) {
    const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
    if (!step) return;
    const names = tabs.map(([name]) => name);
    const next = names[(names.indexOf(this.front) + step + names.length) % names.length];
    event.preventDefault();
    this.bringToFront(next);
  }
}
