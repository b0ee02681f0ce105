// The build at every level: a table, and one figure of it plotted (chosen from the table's columns).
import { el, replaceChildren } from '../dom.js';
import { t } from '../language.js';
import { fieldValue } from './figures.js';
import { figureTable, tableColumns } from './figure-table.js';

export class GrowthTab {
  constructor(session) {
    this.session = session;
    this.plotted = 'derived.dps';
  }

  render(panel, state) {
    if (!state.stats) {
      replaceChildren(panel, el('p', { text: t('noFigures') }));
      return;
    }
    const levels = this.session.core.growth();
    const chartBox = el('div', { class: 'chart', id: 'growth-chart' });
    const chooser = el('select', { id: 'growth-figure', onchange: (event) => {
      this.plotted = event.target.value;
      this.render(panel, state);
    } }, tableColumns.map(([label, path]) => el('option', { value: path, selected: path === this.plotted,
      text: t(label) })));
    replaceChildren(panel,
      el('label', { class: 'inline', for: 'growth-figure', text: t('plotFigure') }), chooser, chartBox,
      figureTable('level', levels.map((stats) => ({ head: String(stats.hero.Level), stats })), 'growthTable'));
    this.plot(chartBox, levels);
  }

  // The chart library comes when the first plot is drawn, so that it does not hold up the first figures.
  async plot(box, levels) {
    const { default: uPlot } = await import('uplot');
    const label = t(tableColumns.find(([, path]) => path === this.plotted)[0]);
    const width = Math.max(240, box.clientWidth || 300);
    const data = [levels.map((stats) => stats.hero.Level), levels.map((stats) => fieldValue(stats, this.plotted))];
    // uPlot draws on a canvas and takes its labels as text: nothing from the data becomes markup.
    new uPlot({
      width, height: 220,
      scales: { x: { time: false } },
      axes: [{ label: t('level') }, { size: 60 }],
      legend: { show: false },
      series: [{ label: t('level') }, { label, stroke: '#b3261e', width: 2, points: { show: true } }],
    }, data, box);
  }
}
